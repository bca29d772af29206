#include "bake/puzzles/boards.h"

#include <algorithm>

namespace roamly::bake::puzzles {
namespace {

constexpr int boardWidth = 480;
constexpr int squareBoardCentreY = 132;

/// A picture may reach this far into an open cell without touching its letter.
constexpr int cellMargin = 4;

constexpr int themedPicturePercent = 65;
constexpr int freePicturePercent = 10;
constexpr int shapePercent = 22;
constexpr int fewestCellsForPicture = 48;
constexpr int fewestRowsAroundPicture = 3;

/// A still picture is scaled to its cells; a sprite keeps its size and takes the cells it needs.
GridSize cellsUnder(const BoardPicture& picture, GridSize board)
{
    if (!picture.animation)
        return picture.size;
    const int cell = boardWidth / board.columns;
    return {(picture.animation->frameWidth + cell - 1) / cell,
            (picture.animation->frameHeight + cell - 1) / cell};
}

/// In a corner, or in the very middle of a board large enough for words to pass around it.
Board withPicture(Workshop& workshop, GridSize size, const BoardPicture& picture)
{
    const GridSize cells = cellsUnder(picture, size);
    const int spareColumns = size.columns - cells.columns;
    const int spareRows = size.rows - cells.rows;
    std::vector<Cell> places{{0, 0}, {spareColumns, 0}, {0, spareRows}, {spareColumns, spareRows}};
    if (spareColumns % 2 == 0 && spareRows % 2 == 0 && spareRows / 2 >= fewestRowsAroundPicture)
        places.insert(places.end(), places.size(), {spareColumns / 2, spareRows / 2});

    const Cell place = workshop.random.pick(places);
    Board board{.grid = Grid(size),
                .picture = &picture,
                .pictureX = place.column - spareColumns / 2.0,
                .pictureY = place.row - spareRows / 2.0};
    board.grid.block(place, cells);
    return board;
}

bool hasRoomForPicture(GridSize size)
{
    return size.columns * size.rows >= fewestCellsForPicture;
}

} // namespace

Board themedBoard(Workshop& workshop, GridSize size, const Theme& theme)
{
    const Words topic = wordsOf(theme.phrase);
    std::vector<const BoardPicture*> suitable;
    for (const BoardPicture& picture : workshop.material.boardPictures) {
        if (std::ranges::find_first_of(topic, picture.keywords) != topic.end())
            suitable.push_back(&picture);
    }
    if (suitable.empty() || !hasRoomForPicture(size) || !workshop.chance(themedPicturePercent))
        return {Grid(size)};
    return withPicture(workshop, size, *workshop.random.pick(suitable));
}

Board freeBoard(Workshop& workshop)
{
    const GridSize size = squareSize(workshop.challenge.step);
    if (hasRoomForPicture(size) && workshop.chance(freePicturePercent))
        return withPicture(workshop, size, workshop.random.pick(workshop.material.boardPictures));

    // A shape is a size larger, to make up for the cells it loses.
    std::vector<const Grid*> shapes;
    for (const Grid& shape : workshop.material.boardShapes) {
        if (shape.columns() == size.columns + 1)
            shapes.push_back(&shape);
    }
    if (!shapes.empty() && workshop.chance(shapePercent))
        return {*workshop.random.pick(shapes)};
    return {Grid(size)};
}

Board boardAround(const ScreenArea& area, int side)
{
    const int cell = boardWidth / side;
    const int left = -side * cell / 2;
    const int top = squareBoardCentreY + left;
    const auto cellsTo = [&](int distance) { return std::max(distance, 0) / cell; };
    const Cell first{cellsTo(area.left + cellMargin - left), cellsTo(area.top + cellMargin - top)};
    const Cell last{cellsTo(area.right - cellMargin - left),
                    cellsTo(area.bottom - cellMargin - top)};

    Board board{Grid({side, side})};
    board.grid.block(first, {last.column - first.column + 1, last.row - first.row + 1});
    return board;
}

} // namespace roamly::bake::puzzles
