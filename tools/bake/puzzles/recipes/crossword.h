// A small true crossword under construction: every entry crosses an earlier one, and letters touch
// only within an entry.
#pragma once

#include "bake/puzzles/puzzle.h"
#include "platform/random.h"

namespace roamly::bake::puzzles {

class Crossword {
public:
    explicit Crossword(int side) : cells_({side, side}) {}

    /// Puts the word where it crosses most; false when it has no place.
    bool add(const std::string& word, platform::Random& random);

    /// Moves the entries to the middle of the square and gives some letters of each, alike at the
    /// crossings. Empty when the entries leave too much of the square unused.
    std::vector<CrosswordEntry> entries(int givenPercent, platform::Random& random) const;

private:
    bool isFree(Cell cell) const { return !cells_.holds(cell) || cells_[cell] == Grid::empty; }
    std::optional<int> crossingsOf(const Run& run, const std::string& word) const;
    Grid withGivenCells(int givenPercent, platform::Random& random) const;

    Grid cells_;
    std::vector<Run> runs_;
};

} // namespace roamly::bake::puzzles
