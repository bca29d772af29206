// Finds where a word reads in the grid.
#pragma once

#include "state/grid.h"

#include <optional>
#include <string_view>

namespace roamly::state {

struct Placement {
    /// The cell of the word's first letter.
    Cell start;
    Direction direction = Direction::right;
    bool throughWildcard = false;

    /// The cell of a letter, counted from 0.
    Cell cellOf(int letter) const { return start.moved(direction, letter); }

    friend bool operator==(const Placement&, const Placement&) = default;
};

/// The first exact placement, searching column by column; failing that, the last one through
/// wildcards, all of which must stand for the same letter. Case counts.
std::optional<Placement> inpuzzleGrid(const Grid& grid, std::string_view word);

} // namespace roamly::state
