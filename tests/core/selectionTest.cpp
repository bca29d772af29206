/*
 * Drags a finger over a small grid and checks which word is selected and which outline is drawn
 * for it. Cells are given as column and row, both from 1, so {3, 3} is M.
 */
#include "core/board/hilite.h"

#include <gtest/gtest.h>

namespace roamly::core {
namespace {

// Must come before the geometry, which is built from it as the program starts.
const state::Grid grid({"ABCDE", "FGHIJ", "KLM-O", "PQ+ST", "UVWXY"});
const state::GridGeometry geometry(grid, 1);

/// The finger's way from the centre of the first cell, in cells.
Selection dragged(state::Cell start, std::initializer_list<Point> way)
{
    // Points of the way are offsets from the start, not from each other: {2, 0} then {9, 0} ends
    // nine cells across, not eleven.
    const Point origin = geometry.span(start).centre();
    Selection selection = Selection::startAt(grid, geometry, origin).value();
    for (const Point step : way)
        selection.follow(origin + step * geometry.cellSize());
    return selection;
}

TEST(Selection, SnapsToTheNearestOfEightDirections)
{
    // Bearings run clockwise from straight up. The turn from straight to diagonal lies between
    // 22.9 and 23.1, not at the even 22.5, so straight directions get slightly more room. At 315
    // the two-cell pull covers 1.41 cells each way and reaches one diagonal cell, G. The + cell
    // reads as a question mark.
    const std::pair<double, std::string> bearings[] = {
        {22.9, "MHC"}, {23.1, "MI"},   {66.9, "MIE"}, {113.1, "MSY"},
        {180, "M?W"},  {247.1, "MLK"}, {315, "MG"},   {337.1, "MHC"},
    };
    for (const auto& [degrees, word] : bearings) {
        const Point step = engine::Transform::rotation(degrees)({0, -2});
        EXPECT_EQ(dragged({3, 3}, {step}).word(), word) << degrees;
    }
}

TEST(Selection, StopsBeforeABlockedCellAndNeverStartsOnOne)
{
    // The drag aims at O, but the - in column 4 ends it at M.
    EXPECT_EQ(dragged({1, 3}, {{4, 0}}).word(), "KLM");
    EXPECT_FALSE(Selection::startAt(grid, geometry, geometry.tileCentre({4, 3})));
}

TEST(Selection, KeepsTheLastCellReachedBeyondAnEdge)
{
    EXPECT_EQ(dragged({3, 1}, {{2, 0}, {9, 0}}).word(), "CDE");
    EXPECT_EQ(dragged({2, 1}, {{3, 0}, {-9, 0}}).word(), "BA") << "and never leaves the grid";
}

TEST(Hilite, RisingAndFallingDiagonalsHaveTheirOwnArt)
{
    EXPECT_EQ(hiliteArt(dragged({1, 3}, {{2, -2}}).run()), "gfx/outline/hilite_diagL_3.png");
    // Though drawn up and to the left, M to G lies on a falling line, so it gets the falling art.
    EXPECT_EQ(hiliteArt(dragged({3, 3}, {{-1, -1}}).run()), "gfx/outline/hilite_diagR_2.png");
}

} // namespace
} // namespace roamly::core
