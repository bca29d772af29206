/*
 * Turns a puzzle's number into its difficulty through a table of stages, and a step into the size
 * of a grid.
 */
#include "bake/puzzles/challenge.h"

namespace roamly::bake::puzzles {
namespace {

struct Stage {
    int firstPuzzle;
    int lowestStep;
    int highestStep;
    int directions;
};

// Keep the rows sorted by `firstPuzzle`: the lookup runs through them and the last match wins.
// Puzzle 50 passes the row of 45 but not that of 80, so it gets step 1 to 3 and six directions.
constexpr std::array<Stage, 11> stages{{
    {1, 0, 0, 2},
    {4, 1, 1, 2},
    {9, 1, 1, 3},
    {15, 1, 2, 3},
    {21, 1, 2, 4},
    {32, 1, 2, 5},
    {45, 1, 3, 6},
    {80, 1, 3, 8},
    {200, 2, 4, 8},
    {700, 2, 5, 8},
    {3000, 3, 5, 8},
}};

constexpr int lastBeginnerPuzzle = 24;
constexpr int smallestSide = 6;

} // namespace

Challenge journeyChallenge(int number, platform::Random& random)
{
    Stage current = stages.front();
    for (const Stage& stage : stages) {
        if (stage.firstPuzzle <= number)
            current = stage;
    }
    return {.step = random.between(current.lowestStep, current.highestStep),
            .directions = current.directions,
            .isBeginner = number <= lastBeginnerPuzzle};
}

GridSize squareSize(int step)
{
    return {smallestSide + step, smallestSide + step};
}

GridSize wideSize(int step)
{
    return {smallestSide + step + 1, smallestSide + step - 1};
}

} // namespace roamly::bake::puzzles
