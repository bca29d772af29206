// Where the letter board lies. Points are offsets from the screen centre, in content units.
#pragma once

#include "platform/geometry.h"
#include "state/grid.h"

#include <optional>

namespace roamly::state {

/// The screen centre, measured from the top left of the content area.
inline constexpr platform::Point contentCentre{384, 575};

/// The bearing of a vector in degrees clockwise from straight up, from 0 up to 360. The zero
/// vector points down.
double returnAngle(double dx, double dy);

class GridGeometry {
public:
    /// The grid must not be empty. The puzzle type matters because the crossword's board is
    /// narrower.
    GridGeometry(const Grid& grid, int logicNumber);

    int cellSize() const { return cellSize_; }
    int halfWidth() const { return columns_ * cellSize_ / 2; }
    int halfHeight() const { return rows_ * cellSize_ / 2; }
    platform::Point centre() const { return centre_; }
    /// Of all the cells together.
    platform::Size size() const;

    /// Where a cell's tile and its hint letter stand.
    platform::Point tileCentre(Cell cell) const;
    /// The area in which a touch means the cell. Highlights are placed by its corners.
    platform::Rect span(Cell cell) const;

    /// Nothing beyond the grid's edges.
    std::optional<int> columnAt(double x) const;
    std::optional<int> rowAt(double y) const;
    /// The cell under a point that lies strictly inside the grid.
    std::optional<Cell> cellAt(platform::Point point) const;

private:
    platform::Point topLeft() const;

    int columns_;
    int rows_;
    int cellSize_;
    platform::Point centre_;
};

} // namespace roamly::state
