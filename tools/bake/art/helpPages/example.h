// The pieces of a worked example: a puzzle's panel and its board, in miniature. A panel is drawn
// around the origin, in a room of about 400 by 140.
#pragma once

#include "bake/kit/lettering.h"

#include <array>

namespace roamly::bake::help {

struct Board {
    /// '-' is a cell without a letter.
    std::array<std::string_view, 4> rows;
    /// Shown as found. It must lie on the board.
    std::string_view answer;
    /// An emoji for the four cells at the top left, if they have no letters.
    std::string_view emblem = {};
};

void drawBoard(Canvas& canvas, const Board& board, Point centre);

void drawHeading(Canvas& canvas, std::string_view text, double y);
/// Yellow while it is open, white once it is solved.
void drawClue(Canvas& canvas, std::string_view text, Point at, bool isSolved = false);
/// The first star is the one just won.
void drawStars(Canvas& canvas, int count, Point centre, bool isOneFound = true);

/// A row of tiles. Capitals are given, small letters were just found, '_' is a blank, ' ' a gap.
void drawTiles(Canvas& canvas, std::string_view letters, Point centre, double pitch);

} // namespace roamly::bake::help
