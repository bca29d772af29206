// A puzzle's letters. Columns and rows count from 1, from the top left.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace roamly::state {

/// The highlights are drawn for words up to this long.
inline constexpr int maxGridSide = 14;

/// A wildcard as the grid holds it, and as a selected word reports it.
inline constexpr char wildcardCell = '+';
inline constexpr char wildcardLetter = '?';

enum class CellKind { letter, wildcard, blocked };

CellKind kindOfCell(char character);

/// In the order in which words are looked for.
enum class Direction { upLeft = 1, left, downLeft, up, down, upRight, right, downRight };

inline constexpr std::array allDirections{
    Direction::upLeft, Direction::left,    Direction::downLeft, Direction::up,
    Direction::down,   Direction::upRight, Direction::right,    Direction::downRight};

struct Cell {
    int column = 1;
    int row = 1;

    Cell moved(Direction direction, int steps = 1) const;

    friend bool operator==(Cell, Cell) = default;
};

class Grid {
public:
    Grid() = default;
    /// One text for each row, all of one length.
    explicit Grid(std::vector<std::string> rows);

    int columns() const { return rows_.empty() ? 0 : static_cast<int>(rows_.front().size()); }
    int rows() const { return static_cast<int>(rows_.size()); }
    bool contains(Cell cell) const;

    /// The cell must lie in the grid.
    char at(Cell cell) const;
    CellKind kindAt(Cell cell) const { return kindOfCell(at(cell)); }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::vector<std::string> rows_;
};

} // namespace roamly::state
