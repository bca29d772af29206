// Where the stars that count a puzzle's answers stand.
#pragma once

#include "platform/geometry.h"
#include "state/grid.h"

#include <vector>

namespace roamly::puzzletypes {

struct StarLayout {
    platform::Size blank;
    platform::Size star;
    /// In the order in which they fill: the top row first, each from the left.
    std::vector<platform::Point> slots;
    /// Sparkles rise to their heights above this line, whichever row they start from.
    double sparkleLine = 0;
    /// Sparkles hang from that line by their top edges, in place of starting beside their star.
    bool sparklesHang = false;
    double blankAlpha = 0.7;

    /// Appends a row that is centred on the screen.
    void addRow(int count, double spacing, double y);
};

/// What a star row does beyond ten answers.
enum class StarStyle {
    /// It keeps the size of its stars.
    growsWider,
    /// It keeps its width.
    shrinks,
    /// It stands a little higher, shrinks, and breaks in two from 14 answers.
    upToTwoRows,
    /// As that, but breaks from 13 answers, and again from 51 and from 76.
    upToFourRows,
};

/// The line of a single row of stars, a fixed way above the board.
double starLine(const state::Grid& grid);

StarLayout answerStarRow(StarStyle style, int count, const state::Grid& grid);

} // namespace roamly::puzzletypes
