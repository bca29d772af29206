// Reads words out of a grid as a player would. It shares nothing with the generator or the game.
#pragma once

#include "state/grid.h"

#include <string>
#include <vector>

namespace roamly::content {

/// A place where a word reads: its cells in order, each numbered row by row.
struct Reading {
    std::vector<int> cells;
    int columnStep = 0;
    int rowStep = 0;

    bool isDiagonal() const { return columnStep != 0 && rowStep != 0; }
    bool isBackward() const { return columnStep < 0 || (columnStep == 0 && rowStep < 0); }
    bool liesWithin(const Reading& other) const;
};

class Solver {
public:
    explicit Solver(const state::Grid& grid);

    /// A palindrome reads once in each place. The wildcards of a line stand for one letter.
    std::vector<Reading> find(const std::string& word) const;

private:
    struct Step {
        int cell;
        int columnStep;
        int rowStep;
    };

    void addLine(const state::Grid& grid, state::Cell start, int columnStep, int rowStep);
    void findIn(const std::string& text, const std::string& word,
                std::vector<Reading>& found) const;

    /// Every line of the grid in all eight directions, with a blank after each.
    std::string lines_;
    /// Where each character of `lines_` came from.
    std::vector<Step> steps_;
    /// The lines once for each letter that their wildcards may be.
    std::vector<std::string> wildLines_;
};

} // namespace roamly::content
