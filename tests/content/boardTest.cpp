/*
 * Checks by arithmetic, with nothing drawn, how the board of each shipped puzzle is laid out. The
 * picture test lets picturesOf convert a puzzle's graphics into boxes in screen units and compares
 * those with the centre of each grid cell. The other tests need just the grid, its geometry and
 * the puzzle's type. A failed ASSERT ends its whole test, so the first bad puzzle hides later
 * ones.
 */
#include "shipped.h"
#include "state/gridGeometry.h"

#include <gtest/gtest.h>

namespace roamly::content {
namespace {

struct Picture {
    std::string image;
    platform::Point centre;
    platform::Size size;
};

/// Everything that is drawn beneath the letters, in units from the screen centre.
std::vector<Picture> picturesOf(const state::PuzzleFile& file, const state::GridGeometry& board)
{
    // Positions in the puzzle file are offsets from the board's centre, counted in cells.
    const double cell = board.cellSize();
    const auto onScreen = [&](platform::Point cells) {
        return platform::Point{board.centre().x + cells.x * cell,
                               board.centre().y + cells.y * cell};
    };
    std::vector<Picture> pictures;
    for (const auto& [image, centre, size] : file.gridGraphic)
        pictures.push_back({image, onScreen(centre), {size.width * cell, size.height * cell}});
    if (const auto& sprite = file.gridSprite) {
        // The sprite's centre is in cells like the others, but its size is taken as it stands and
        // doesn't grow with the cell. The factor 1.0 yields a double, which the braces accept
        // without narrowing.
        pictures.push_back(
            {sprite->sheet,
             onScreen(sprite->centre),
             {1.0 * sprite->spriteOptions.width, 1.0 * sprite->spriteOptions.height}});
    }
    // These two pictures have a fixed place and size, whatever the grid's dimensions.
    if (file.logicNumber == 14)
        pictures.push_back({"gfx/misc/flags/" + file.country + ".png", {-150, -50}, {158, 125}});
    if (file.logicNumber == 18)
        pictures.push_back({"gfx/misc/flags/" + file.logo + ".png", {-148, -15}, {158, 158}});
    return pictures;
}

TEST(EveryBoard, ShowsItsPicturesThroughBlockedCells)
{
    // The edge of a tile is empty, and a picture may reach this far into it.
    constexpr double margin = 5;
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        const state::Grid& grid = puzzle.file.puzzleGrid;
        const state::GridGeometry board(grid, puzzle.file.logicNumber);
        for (const Picture& picture : picturesOf(puzzle.file, board)) {
            ASSERT_TRUE(resources().exists(picture.image)) << puzzle.name << ' ' << picture.image;
            // Two boxes overlap when their centres are closer than half the sum of their sizes. A
            // picture 158 wide over cells of 40 reaches (158 + 40) / 2 - 5 = 94 to each side.
            const double reachX = (picture.size.width + board.cellSize()) / 2 - margin;
            const double reachY = (picture.size.height + board.cellSize()) / 2 - margin;
            for (int index = 0; index < grid.columns() * grid.rows(); ++index) {
                // Cells count from 1 and the index from 0: with 5 columns, index 7 is column 3 of
                // row 2.
                const state::Cell cell{index % grid.columns() + 1, index / grid.columns() + 1};
                const platform::Point tile = board.tileCentre(cell);
                const bool covers = std::abs(tile.x - picture.centre.x) < reachX &&
                                    std::abs(tile.y - picture.centre.y) < reachY;
                ASSERT_TRUE(!covers || grid.kindAt(cell) == state::CellKind::blocked)
                    << puzzle.name;
            }
        }
    }
}

TEST(EveryBoard, StaysAboveTheTitleLineAndHasWildcardsOnlyWhereTheyPlay)
{
    constexpr double titleTop = 388;
    constexpr double backingMargin = 15;
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        const state::Grid& grid = puzzle.file.puzzleGrid;
        const state::GridGeometry board(grid, puzzle.file.logicNumber);
        // Here y grows downward, so this sum is the lower edge of the backing.
        ASSERT_LE(board.centre().y + board.halfHeight() + backingMargin, titleTop) << puzzle.name;
        for (int index = 0; index < grid.columns() * grid.rows(); ++index) {
            const auto kind = grid.kindAt({index % grid.columns() + 1, index / grid.columns() + 1});
            ASSERT_TRUE(kind != state::CellKind::wildcard || puzzle.isOfType({15})) << puzzle.name;
        }
    }
}

TEST(EveryBoard, IsWiderThanTallUnderAPanelThatNeedsTheHeight)
{
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        const state::Grid& grid = puzzle.file.puzzleGrid;
        if (puzzle.isOfType({3, 4, state::crosswordType})) {
            ASSERT_GT(grid.columns(), grid.rows()) << puzzle.name;
        }
    }
}

} // namespace
} // namespace roamly::content
