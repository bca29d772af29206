// How hard a puzzle is meant to be, and how that grows along the journey.
#pragma once

#include "bake/puzzles/grid.h"
#include "platform/random.h"

namespace roamly::bake::puzzles {

struct Challenge {
    static constexpr int topStep = 5;

    /// 0 to `topStep`: sets the size of the grid and the number of answers.
    int step = 0;
    /// How many of `allDirections` are in use.
    int directions = allDirections.size();
    /// Themes come from the easy list.
    bool isBeginner = false;
    /// The country that the player is headed for, if any.
    std::string_view destination;

    /// One of six values, by step.
    int byStep(const std::array<int, topStep + 1>& values) const { return values[step]; }
};

/// For regular puzzle `number`. Sizes rise and fall below a ceiling, so a long puzzle is followed
/// by a breather.
Challenge journeyChallenge(int number, platform::Random& random);

/// 6 × 6 at step 0, growing by one a step.
GridSize squareSize(int step);

/// Two columns wider than tall: the one shape that leaves the panel more room and still keeps the
/// board clear of the title line.
GridSize wideSize(int step);

} // namespace roamly::bake::puzzles
