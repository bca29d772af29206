/*
 * The tests call backgroundParticleField and check the plan it returns, which holds two emitters,
 * field and fill, each with a position and parameters. One test varies the amount and compares
 * particle counts, one compares the seasons at a fixed amount, one starts from marked file values
 * to see which survive at each place, and one draws autumn plans repeatedly because they vary.
 * Each test seeds its own Random with 1, so its draws don't depend on the other tests.
 */
#include "ui/backgroundParticleField.h"

#include <gtest/gtest.h>

namespace roamly::ui {
namespace {

// The expected counts fit 1 + k * (amount / 4)^2.5, with k 1.8 for the field and 45 for the fill.
// At 25, 6.25^2.5 is about 97.66, which gives 176.8 and 4395.5; at 0 one particle is left in each.
TEST(ParticleField, ThickensSteeplyWithThePlayersAmount)
{
    platform::Random random(1);
    const std::tuple<int, int, int> limits[] = {{0, 1, 1}, {25, 177, 4396}, {100, 5626, 140626}};
    for (const auto& [amount, field, fill] : limits) {
        const auto plan =
            backgroundParticleField({}, Theme::winter, amount, FieldPlace::home, random);
        // The table holds whole numbers while the plan's limits may be fractions, hence the
        // tolerance of half a particle.
        EXPECT_NEAR(plan.field.params.maxParticles, field, 0.5);
        EXPECT_NEAR(plan.fill.params.maxParticles, fill, 0.5);
    }
}

TEST(ParticleField, EachSeasonEntersFromItsOwnEdgeAtItsOwnPace)
{
    struct Season {
        Theme theme;
        Point homePlace;
        double gravityy;
        double lifespan;
        /// At the amount 4, where the density is 1.
        double particles;
        double spreadY;
    };
    // Autumn is absent because its start and pull are random; LeavesAlwaysBlowAcrossTheScreen
    // checks them by inequalities.
    const Season seasons[] = {
        {Theme::classic, {-75, -600}, 4, 28, 2.8, 20},
        {Theme::winter, {-75, -600}, 4, 28, 2.8, 20},
        {Theme::spring, {-75, 600}, -1.5, 50, 1.8, 20},
        {Theme::summer, {-75, 0}, 0, 40, 1.75, 580},
    };
    platform::Random random(1);
    for (const Season& season : seasons) {
        const ParticleFieldPlan plan =
            backgroundParticleField({}, season.theme, 4, FieldPlace::home, random);
        const engine::EmitterParams& field = plan.field.params;
        EXPECT_EQ(plan.field.position, season.homePlace);
        EXPECT_EQ(field.gravityy, season.gravityy);
        EXPECT_EQ(field.particleLifespan, season.lifespan);
        EXPECT_DOUBLE_EQ(field.maxParticles, season.particles);
        EXPECT_EQ(field.sourcePositionVariancey, season.spreadY);
        EXPECT_EQ(field.duration, -1);

        // The fill is the same in every season listed, apart from the lifespan, which it shares
        // with the field.
        const engine::EmitterParams& fill = plan.fill.params;
        EXPECT_EQ(plan.fill.position, (Point{0, -100}));
        EXPECT_EQ(fill.duration, 0.5);
        EXPECT_EQ(fill.maxParticles, 46);
        EXPECT_EQ(fill.sourcePositionVariancey, 700);
        EXPECT_EQ(fill.particleLifespan, season.lifespan);

        // In the menu the field moves 75 to the right: a start at x -75 becomes 0, with y
        // unchanged.
        const EmitterPlan inMenu =
            backgroundParticleField({}, season.theme, 4, FieldPlace::menu, random).field;
        EXPECT_EQ(inMenu.position, (season.homePlace + Point{75, 0}));
        const EmitterPlan onPuzzle =
            backgroundParticleField({}, season.theme, 4, FieldPlace::puzzle, random).field;
        EXPECT_EQ(onPuzzle.position, season.homePlace) << "the puzzle screen stands with home";
    }
}

TEST(ParticleField, OnlyTheHomeScreenKeepsTheFilesSpreadOfAngleAndSpeed)
{
    // Three values unlike any that the function sets itself, so a result shows whether it came
    // from the file. Spring's spread of 45 replaces the file's 99 even at home, while its angle
    // and speed spread stay.
    engine::EmitterParams file;
    file.angle = 30;
    file.angleVariance = 99;
    file.speedVariance = 7;
    platform::Random random(1);
    const std::tuple<Theme, FieldPlace, double, double, double> cases[] = {
        {Theme::winter, FieldPlace::home, 30, 99, 7},
        {Theme::spring, FieldPlace::home, 30, 45, 7},
        {Theme::winter, FieldPlace::menu, 90, 0, 0},
        {Theme::spring, FieldPlace::puzzle, 90, 45, 0},
        {Theme::summer, FieldPlace::menu, 90, 45, 0},
        {Theme::autumn, FieldPlace::menu, 90, 0, 0},
    };
    for (const auto& [theme, place, angle, angleVariance, speedVariance] : cases) {
        const engine::EmitterParams field =
            backgroundParticleField(file, theme, 25, place, random).field.params;
        EXPECT_EQ(field.angle, angle);
        EXPECT_EQ(field.angleVariance, angleVariance);
        EXPECT_EQ(field.speedVariance, speedVariance);
    }
}

TEST(ParticleField, LeavesAlwaysBlowAcrossTheScreen)
{
    platform::Random random(1);
    for (int i = 0; i < 200; ++i) {
        const EmitterPlan leaves =
            backgroundParticleField({}, Theme::autumn, 25, FieldPlace::menu, random).field;
        // A negative product means that the leaves start on one side and are pulled towards the
        // other. A start or a pull of exactly 0 would fail too.
        EXPECT_LT(leaves.position.x * leaves.params.gravityx, 0);
        EXPECT_LE(leaves.params.gravityy + 2, std::abs(leaves.params.gravityx));
    }
}

} // namespace
} // namespace roamly::ui
