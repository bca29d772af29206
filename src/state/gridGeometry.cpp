/*
 * Fits the board to a fixed width, places its centre, and converts between cells and points in
 * both directions. The constructor settles the cell size and centre once, and the lookups derive
 * from them. Cell sizes are whole numbers, so a board can be slightly narrower than its nominal
 * width: 14 columns in 480 give cells of 34 and a board of 476.
 */
#include "state/gridGeometry.h"

#include "state/puzzleFile.h"

#include <cmath>
#include <numbers>

namespace roamly::state {
namespace {

/// How far below the screen centre a square board is centred.
constexpr int boardDrop = 132;

int boardWidth(int columns, int logicNumber)
{
    if (logicNumber != crosswordType)
        return 480;
    return columns == 7 ? 422 : 430;
}

/// A board that is a little wider than tall sits lower, by this many tenths of a cell.
int extraDropTenths(int columns, int rows)
{
    if (columns - rows == 2)
        return 10;
    if (columns - rows == 1)
        return columns == 7 ? 10 : 8;
    return 0;
}

/// The one of `count` spans that holds an offset from the first span's start.
std::optional<int> spanAt(double offset, int spanSize, int count)
{
    // The sign is tested before the cast, which rounds toward zero and would put -0.5 in the first
    // span. With spans of 60, an offset of 125 gives 125 / 60 + 1 = 3.
    if (offset >= 0 && offset < spanSize * count)
        return static_cast<int>(offset) / spanSize + 1;
    return std::nullopt;
}

} // namespace

double returnAngle(double dx, double dy)
{
    // A vertical vector has no slope to divide out, so it is settled first.
    if (dx == 0)
        return dy < 0 ? 0 : 180;
    const double slope = std::atan(dy / dx) * 180 / std::numbers::pi;
    // The arctangent covers only half a turn, and the sign of dx picks the half. As y grows
    // downward, (1, -1) has a slope of -45 and a bearing of 45, while (-1, 0) gives 270. The
    // remainder turns a sum that rounds to 360 into 0.
    return std::fmod(slope + (dx > 0 ? 90 : 270), 360);
}

GridGeometry::GridGeometry(const Grid& grid, int logicNumber)
    : columns_(grid.columns()), rows_(grid.rows()),
      cellSize_(boardWidth(columns_, logicNumber) / columns_)
{
    // An 8 by 7 board has cells of 60 in a 480 width, so it drops by 60 * 8 / 10 = 48.
    const int extraDrop = cellSize_ * extraDropTenths(columns_, rows_) / 10;
    centre_.y = boardDrop + extraDrop;
}

platform::Size GridGeometry::size() const
{
    const double side = cellSize_;
    return {columns_ * side, rows_ * side};
}

platform::Point GridGeometry::tileCentre(Cell cell) const
{
    return {std::floor(centre_.x + cellSize_ * (cell.column - (columns_ + 1) / 2.0)),
            std::floor(centre_.y + cellSize_ * (cell.row - (rows_ + 1) / 2.0))};
}

platform::Rect GridGeometry::span(Cell cell) const
{
    const double side = cellSize_;
    return {topLeft().x + (cell.column - 1) * side, topLeft().y + (cell.row - 1) * side, side,
            side};
}

std::optional<int> GridGeometry::columnAt(double x) const
{
    return spanAt(x - topLeft().x, cellSize_, columns_);
}

std::optional<int> GridGeometry::rowAt(double y) const
{
    return spanAt(y - topLeft().y, cellSize_, rows_);
}

std::optional<Cell> GridGeometry::cellAt(platform::Point point) const
{
    const platform::Point offset = point - centre_;
    const auto column = columnAt(point.x);
    const auto row = rowAt(point.y);
    // The strict test shuts out the left and top edges, which columnAt and rowAt accept.
    if (column && row && std::abs(offset.x) < halfWidth() && std::abs(offset.y) < halfHeight())
        return Cell{*column, *row};
    return std::nullopt;
}

platform::Point GridGeometry::topLeft() const
{
    return {centre_.x - halfWidth(), centre_.y - halfHeight()};
}

} // namespace roamly::state
