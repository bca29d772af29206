#include "ui/backgroundParticleField.h"

#include <gtest/gtest.h>

namespace roamly::ui {
namespace {

TEST(ParticleField, ThickensSteeplyWithThePlayersAmount)
{
    platform::Random random(1);
    const std::tuple<int, int, int> limits[] = {{0, 1, 1}, {25, 177, 4396}, {100, 5626, 140626}};
    for (const auto& [amount, field, fill] : limits) {
        const auto plan =
            backgroundParticleField({}, Theme::winter, amount, FieldPlace::home, random);
        EXPECT_NEAR(plan.field.params.maxParticles, field, 0.5);
        EXPECT_NEAR(plan.fill.params.maxParticles, fill, 0.5);
    }
}

TEST(ParticleField, LeavesAlwaysBlowAcrossTheScreen)
{
    platform::Random random(1);
    for (int i = 0; i < 200; ++i) {
        const EmitterPlan leaves =
            backgroundParticleField({}, Theme::autumn, 25, FieldPlace::menu, random).field;
        EXPECT_LT(leaves.position.x * leaves.params.gravityx, 0);
        EXPECT_LE(leaves.params.gravityy + 2, std::abs(leaves.params.gravityx));
    }
}

} // namespace
} // namespace roamly::ui
