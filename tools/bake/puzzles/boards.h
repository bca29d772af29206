// Empty boards: plain, cut to a shape, or with a picture showing through blocked cells.
#pragma once

#include "bake/puzzles/workshop.h"

namespace roamly::bake::puzzles {

/// Often with a picture, when one suits the theme.
Board themedBoard(Workshop& workshop, GridSize size, const Theme& theme);

/// A square board for a puzzle about nothing in particular: now and then a shape or a picture.
Board freeBoard(Workshop& workshop);

/// A rectangle in content units from the centre of the screen.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// A square board whose cells over the area are blocked, for a picture that the panel draws.
Board boardAround(const ScreenArea& area, int side);

} // namespace roamly::bake::puzzles
