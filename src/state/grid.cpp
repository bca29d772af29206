/*
 * Classifies a puzzle's characters, steps from cell to cell and looks letters up by cells that
 * count from 1. A step may lead off the grid, so a caller has to ask contains before it passes the
 * result to at, which asserts it.
 */
#include "state/grid.h"

#include <algorithm>
#include <cassert>
#include <string_view>

namespace roamly::state {

CellKind kindOfCell(char character)
{
    constexpr std::string_view blockedCells = "-;!()&#%^$";
    if (character == wildcardCell)
        return CellKind::wildcard;
    return blockedCells.find(character) == std::string_view::npos ? CellKind::letter
                                                                  : CellKind::blocked;
}

Cell Cell::moved(Direction direction, int steps) const
{
    struct Step {
        int columns;
        int rows;
    };
    static constexpr std::array<Step, allDirections.size()> stepOf{
        {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

    // Directions count from 1, hence the minus one, and the table keeps their order: downLeft is
    // 3, so entry 2 gives {-1, 1}, one column left and one row down.
    const Step step = stepOf[static_cast<std::size_t>(direction) - 1];
    return {column + step.columns * steps, row + step.rows * steps};
}

Grid::Grid(std::vector<std::string> rows) : rows_(std::move(rows))
{
    assert(std::ranges::all_of(rows_, [&](auto& row) { return std::ssize(row) == columns(); }));
}

bool Grid::contains(Cell cell) const
{
    return cell.column >= 1 && cell.column <= columns() && cell.row >= 1 && cell.row <= rows();
}

char Grid::at(Cell cell) const
{
    assert(contains(cell));
    return rows_[cell.row - 1][cell.column - 1];
}

} // namespace roamly::state
