/*
 * Tests the board's measurements, the way from a touch to a cell, the saved form of a hint, and
 * the search for a word in the grid. Cells are written as column, then row, both counted from 1.
 * Geometry works relative to contentCentre, while saved hints hold absolute positions.
 */
#include "state/findWordModule.h"
#include "state/gridGeometry.h"
#include "state/puzzleProgress.h"

#include <gtest/gtest.h>

namespace roamly::state {
namespace {

GridGeometry geometryOf(int columns, int rows, int logicNumber = 1)
{
    return {Grid(std::vector(rows, std::string(columns, 'A'))), logicNumber};
}

TEST(GridGeometry, TheBoardIsSizedAndLoweredByItsShape)
{
    // Two rows fewer at ten columns lower the centre by one cell of 48, from 707 to 755. The first
    // entry names the tuple type and the braced ones after it take it over.
    for (const auto& [columns, rows, type, cellSize, centreY] : {std::tuple{10, 10, 1, 48, 707},
                                                                 {10, 8, 1, 48, 755},
                                                                 {9, 8, 1, 53, 749},
                                                                 {7, 6, 12, 60, 767},
                                                                 {8, 5, 12, 53, 707}}) {
        const GridGeometry geometry = geometryOf(columns, rows, type);
        EXPECT_EQ(geometry.cellSize(), cellSize);
        EXPECT_EQ(geometry.centre().y + contentCentre.y, centreY);
    }
}

TEST(GridGeometry, TouchesFindTheCellWhoseTileTheyHit)
{
    const GridGeometry geometry = geometryOf(9, 8);
    for (const Cell cell : {Cell{1, 1}, Cell{5, 4}, Cell{9, 8}}) {
        EXPECT_EQ(geometry.cellAt(geometry.tileCentre(cell)), cell);
        EXPECT_EQ(geometry.cellAt(geometry.span(cell).centre()), cell);
    }
    // Nine columns of 53 span 477 units, so the board reaches 238.5 to each side. -238 is just
    // inside, while the edge itself is already outside.
    EXPECT_EQ(geometry.columnAt(-238), 1);
    EXPECT_EQ(geometry.columnAt(-238.5), std::nullopt);
    EXPECT_EQ(geometry.columnAt(239), std::nullopt);
    // A column that matches is not enough for cellAt.
    EXPECT_EQ(geometry.cellAt({-238, 174}), std::nullopt);
}

TEST(GridGeometry, ASavedHintHoldsAbsoluteCoordinates)
{
    const platform::Point tile = geometryOf(9, 8).tileCentre({1, 1});
    const SavedHint hint = SavedHint::at(tile, 'M', "MOON", 1);
    // Whole numbers are saved, and position() must lead back to the very same tile centre.
    EXPECT_EQ(hint, (SavedHint{'M', 172, 563, "MOON", 1}));
    EXPECT_EQ(hint.position(), tile);
}

TEST(GridGeometry, BearingsRunClockwiseFromUp)
{
    // Negative dy points up. The cast cuts off fractions, so {100, -60} with about 59.04 degrees
    // gives 59, and a zero vector counts as 180.
    for (const auto& [dx, dy, angle] : {std::tuple{0, -5, 0},
                                        {1, -1, 45},
                                        {100, -60, 59},
                                        {5, 0, 90},
                                        {1, 1, 135},
                                        {0, 0, 180},
                                        {-1, 1, 225},
                                        {-5, 0, 270},
                                        {-1, -1, 315}})
        EXPECT_EQ(static_cast<int>(returnAngle(dx, dy)), angle);
}

TEST(FindWord, TheFirstExactPlacementWinsOverTheLastWildcardOne)
{
    const Grid grid({"C+TX", "NOON", "TACX", "C+T+"});
    // NOON reads the same from both ends; the rightward reading is the one returned.
    EXPECT_EQ(inpuzzleGrid(grid, "NOON"), (Placement{{1, 2}, Direction::right}));
    // Exact letters running left in the third row beat the wildcard matches C+T in rows 1 and 4.
    EXPECT_EQ(inpuzzleGrid(grid, "CAT"), (Placement{{3, 3}, Direction::left}));
    // No U exists in the grid, so both C+T rows fit and the lower one wins, with the wildcard flag
    // set.
    EXPECT_EQ(inpuzzleGrid(grid, "CUT"), (Placement{{1, 4}, Direction::right, true}));
    EXPECT_TRUE(inpuzzleGrid(grid, "CUTU"));
    // In C+T+ both wildcards must stand for the same letter: CUTU fits but CUTE doesn't. A search
    // is also case-sensitive, and "+" can't itself be searched for.
    for (const char* absent : {"CUTE", "NOONS", "noon", "C+T", ""})
        EXPECT_EQ(inpuzzleGrid(grid, absent), std::nullopt) << absent;
}

} // namespace
} // namespace roamly::state
