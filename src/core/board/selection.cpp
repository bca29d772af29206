/*
 * Works out which straight run of cells a drag means. follow() takes the angle from the start
 * cell's centre, picks one of eight directions, moves the finger onto that line and then walks
 * cell by cell towards it. The run is rebuilt from length 1 at each call, so it shrinks as readily
 * as it grows. The walk stops at the grid's edge or before a blocked cell.
 */
#include "core/board/selection.h"

#include <algorithm>
#include <cmath>

namespace roamly::core {
namespace {

using platform::Point;
using state::Cell;
using state::CellKind;
using state::Direction;

// The entries must stay sorted by lastDegree for the binary search. Up appears twice because its
// sector straddles zero.
struct Sector {
    int lastDegree;
    Direction direction;
};

/// The straight directions are a little wider than the diagonals.
constexpr Sector sectors[] = {
    {22, Direction::up},         {66, Direction::upRight}, {112, Direction::right},
    {156, Direction::downRight}, {202, Direction::down},   {246, Direction::downLeft},
    {292, Direction::left},      {336, Direction::upLeft}, {360, Direction::up},
};

Direction directionOf(Point drag)
{
    const auto degree = static_cast<int>(state::returnAngle(drag.x, drag.y));
    // Finds the first sector whose last degree is not below the angle: 22 is still up, 23 is
    // upRight, and 337 falls through to the closing 360 entry. An angle above 360 would run off
    // the table.
    return std::ranges::lower_bound(sectors, degree, {}, &Sector::lastDegree)->direction;
}

/// One step in a direction, as columns and rows.
Cell stepOf(Direction direction)
{
    return Cell{0, 0}.moved(direction);
}

/// Moves a drag onto its direction's line. A diagonal keeps its horizontal reach.
Point snapped(Point drag, Direction direction)
{
    const Cell step = stepOf(direction);
    if (step.column == 0)
        return {0, drag.y};
    // With step column -1 and row 1, a drag of (-50, 70) becomes (-50, 50). A level step has row
    // 0, which flattens the vertical part to 0.
    return {drag.x, drag.x * step.column * step.row};
}

} // namespace

std::optional<Selection> Selection::startAt(const state::Grid& grid,
                                            const state::GridGeometry& geometry, Point finger)
{
    const auto cell = geometry.cellAt(finger);
    if (!cell || grid.kindAt(*cell) == CellKind::blocked)
        return std::nullopt;
    return Selection(grid, geometry, *cell);
}

Selection::Selection(const state::Grid& grid, const state::GridGeometry& geometry, Cell start)
    : grid_(&grid), geometry_(&geometry), run_{.start = start}, end_(start)
{
}

bool Selection::follow(Point finger)
{
    const Point origin = geometry_->span(run_.start).centre();
    run_.direction = directionOf(finger - origin);
    const Point aim = origin + snapped(finger - origin, run_.direction);
    // Off the grid an axis keeps its last cell, so a finger that slides past the edge does not
    // collapse the run.
    end_.column = geometry_->columnAt(aim.x).value_or(end_.column);
    end_.row = geometry_->rowAt(aim.y).value_or(end_.row);

    const int wanted = lengthTowardsEnd();
    // If 4 cells are wanted and the third is blocked, the length stays at 2 and the result is
    // false. Leaving the grid also ends the walk, but still counts as success.
    for (run_.length = 1; run_.length < wanted; ++run_.length) {
        const Cell next = run_.last().moved(run_.direction);
        if (!grid_->contains(next))
            break;
        if (grid_->kindAt(next) == CellKind::blocked)
            return false;
    }
    return true;
}

std::string Selection::word() const
{
    std::string letters;
    for (int i = 0; i < run_.length; ++i)
        letters += grid_->at(run_.start.moved(run_.direction, i));
    std::ranges::replace(letters, state::wildcardCell, state::wildcardLetter);
    return letters;
}

int Selection::lengthTowardsEnd() const
{
    const Cell step = stepOf(run_.direction);
    const int columns = std::abs(end_.column - run_.start.column);
    const int rows = std::abs(end_.row - run_.start.row);
    if (step.column == 0)
        return rows + 1;
    if (step.row == 0)
        return columns + 1;
    // The shorter reach limits a diagonal: 3 columns and 2 rows away give 3 cells, the start
    // included.
    return std::min(columns, rows) + 1;
}

} // namespace roamly::core
