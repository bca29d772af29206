/*
 * Writes words into a grid, blocks out cells and searches for the places where a word reads.
 */
#include "bake/puzzles/grid.h"

namespace roamly::bake::puzzles {

bool Run::holds(Cell cell) const
{
    for (int place = 0; place < length; ++place) {
        if (at(place) == cell)
            return true;
    }
    return false;
}

Grid::Grid(GridSize size)
    : size_(size), cells_(static_cast<std::size_t>(size.columns) * size.rows, empty)
{
}

// The run must lie inside the grid and the word must have a letter for each of its cells; neither
// is checked.
void Grid::write(const Run& run, std::string_view word)
{
    for (int place = 0; place < run.length; ++place)
        (*this)[run.at(place)] = word[place];
}

void Grid::block(Cell topLeft, GridSize size)
{
    for (int row = 0; row < size.rows; ++row) {
        for (int column = 0; column < size.columns; ++column)
            (*this)[{topLeft.column + column, topLeft.row + row}] = blocked;
    }
}

std::vector<Cell> Grid::cellsWith(char content) const
{
    std::vector<Cell> cells;
    for (int index = 0; index < std::ssize(cells_); ++index) {
        if (cells_[index] == content)
            cells.push_back(cellAt(index));
    }
    return cells;
}

std::vector<Run> Grid::find(std::string_view word) const
{
    std::vector<Run> runs;
    for (int index = 0; index < std::ssize(cells_); ++index) {
        // Rules out most starts before the eight directions are tried. The word must not be empty.
        if (cells_[index] != word.front() && cells_[index] != wildcard)
            continue;
        for (const Direction direction : allDirections) {
            const Run run{cellAt(index), direction, static_cast<int>(word.size())};
            // A straight run that starts and ends inside the grid lies wholly inside, so testing
            // the last cell is enough. It must come first, as `spells` reads cells unchecked. A
            // palindrome is found twice, once from each end.
            if (holds(run.last()) && spells(run, word))
                runs.push_back(run);
        }
    }
    return runs;
}

bool Grid::spells(const Run& run, std::string_view word) const
{
    for (int place = 0; place < run.length; ++place) {
        const char content = (*this)[run.at(place)];
        if (content != word[place] && content != wildcard)
            return false;
    }
    return true;
}

} // namespace roamly::bake::puzzles
