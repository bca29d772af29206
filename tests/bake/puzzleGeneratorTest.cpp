/*
 * Checks that hiding words is repeatable from a seed, and that content which cannot be placed is a
 * failure.
 */
#include "bake/puzzles/generator.h"
#include "bake/puzzles/weaver.h"

#include <gtest/gtest.h>

namespace roamly::bake::puzzles {
namespace {

TEST(PuzzleGenerator, LaysTheSameGridFromTheSameSeedOnEveryMachine)
{
    platform::Random random(1);
    const Weave weave{.answers = {"PLANE", "TRAIN", "TAXI", "TRAM"}, .directions = 8};
    // Six rows of six letters: the third, IXATLR, holds TAXI backwards.
    EXPECT_EQ(hideWords(Grid({6, 6}), weave, random).value().text(),
              "TRAMTSEREHPIIXATLRESIIAIIESMNMMOUCEU");
}

TEST(PuzzleGenerator, GivesUpRatherThanDropAWord)
{
    platform::Random random(1);
    const Weave weave{.answers = {"CAB", "BUS", "BICYCLE"}, .directions = 8};
    // BICYCLE has seven letters and cannot fit a side of six.
    EXPECT_FALSE(hideWords(Grid({6, 6}), weave, random));

    const Material oneTheme{.themes = {{"Pets", "pets", {"CAT", "RAT", "DOG", "FISH", "PONY"}}},
                            .destinations = {"France", "France"}};
    int made = 0;
    EXPECT_THROW(generatePuzzles(oneTheme, {}, [&](auto&, auto&) { ++made; }), std::runtime_error);
    // The first puzzle is handed over before the second fails.
    EXPECT_EQ(made, 1);
}

} // namespace
} // namespace roamly::bake::puzzles
