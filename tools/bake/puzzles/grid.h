// A letter grid in the making. Columns and rows count from 0, rows downwards.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace roamly::bake::puzzles {

struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

struct Direction {
    int columnStep = 0;
    int rowStep = 0;

    bool operator==(const Direction&) const = default;
};

constexpr Direction across{1, 0};
constexpr Direction down{0, 1};

/// In the order in which a new player meets them; the first four read forwards.
constexpr std::array<Direction, 8> allDirections{
    {across, down, {1, 1}, {1, -1}, {-1, 0}, {0, -1}, {-1, 1}, {-1, -1}}};

/// A straight line of cells.
struct Run {
    Cell start;
    Direction direction;
    int length = 0;

    Cell at(int place) const
    {
        return {start.column + place * direction.columnStep, start.row + place * direction.rowStep};
    }
    Cell last() const { return at(length - 1); }
    bool holds(Cell cell) const;
};

struct GridSize {
    int columns = 0;
    int rows = 0;
};

class Grid {
public:
    static constexpr char empty = '.';
    static constexpr char blocked = '-';
    static constexpr char wildcard = '+';

    Grid() = default;
    explicit Grid(GridSize size);

    int columns() const { return size_.columns; }
    int rows() const { return size_.rows; }
    bool holds(Cell cell) const
    {
        return cell.column >= 0 && cell.column < columns() && cell.row >= 0 && cell.row < rows();
    }

    char operator[](Cell cell) const { return cells_[indexOf(cell)]; }
    char& operator[](Cell cell) { return cells_[indexOf(cell)]; }

    void write(const Run& run, std::string_view word);
    void block(Cell topLeft, GridSize size);

    std::vector<Cell> cellsWith(char content) const;

    /// Every place where the word reads. A wildcard stands for any letter.
    std::vector<Run> find(std::string_view word) const;

    /// All cells, row by row.
    const std::string& text() const { return cells_; }

private:
    std::size_t indexOf(Cell cell) const { return cell.row * columns() + cell.column; }
    Cell cellAt(int index) const { return {index % columns(), index / columns()}; }
    bool spells(const Run& run, std::string_view word) const;

    GridSize size_;
    std::string cells_;
};

} // namespace roamly::bake::puzzles
