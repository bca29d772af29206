// Hides words in a grid: lays them across each other, then fills the gaps with letters that spell
// nothing they shouldn't.
#pragma once

#include "bake/puzzles/grid.h"
#include "bake/puzzles/spelling.h"
#include "platform/random.h"

#include <optional>

namespace roamly::bake::puzzles {

struct Weave {
    /// A word listed twice, or beside its own reversal, is laid once.
    Words answers;
    /// Words that may read nowhere, unless wholly inside an answer.
    Words shunned;
    /// How many of `allDirections` are in use.
    int directions = 0;
};

/// The filled grid, in which every answer reads in one place and at least two answers cross.
/// Nothing when a bounded number of tries finds no such grid.
std::optional<Grid> hideWords(const Grid& blank, const Weave& weave, platform::Random& random);

} // namespace roamly::bake::puzzles
