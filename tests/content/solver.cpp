/*
 * Turns a grid into one long string of all its lines, so that finding a word becomes a plain
 * substring search. addLine fills lines_ and steps_ in step, one entry for each character, and
 * findIn uses the offset of a match to get back to cells and direction. The constructor does all
 * the preparation, after which find changes nothing.
 */
#include "solver.h"

#include <algorithm>

namespace roamly::content {

bool Reading::liesWithin(const Reading& other) const
{
    // Only the cells count, not their order, so a reading in the opposite direction lies within
    // too.
    return std::ranges::all_of(cells,
                               [&](int cell) { return std::ranges::count(other.cells, cell) > 0; });
}

Solver::Solver(const state::Grid& grid)
{
    // Heading 5 gives the steps 1 and 0, across to the right. Heading 4 gives 0 and 0; the cell
    // before is then the cell itself, which the grid contains, so no line starts.
    for (int heading = 0; heading < 9; ++heading) {
        const int columnStep = heading % 3 - 1;
        const int rowStep = heading / 3 - 1;
        for (int row = 1; row <= grid.rows(); ++row) {
            for (int column = 1; column <= grid.columns(); ++column) {
                // A line starts only where the cell before it is off the grid, so each line is
                // taken once and in full length.
                if (!grid.contains({column - columnStep, row - rowStep}))
                    addLine(grid, {column, row}, columnStep, rowStep);
            }
        }
    }
    if (lines_.find('+') == std::string::npos)
        return;
    // Replacing one character by one keeps all offsets, so steps_ serves these copies as well.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        std::ranges::replace(wildLines_.emplace_back(lines_), '+', letter);
}

void Solver::addLine(const state::Grid& grid, state::Cell start, int columnStep, int rowStep)
{
    for (auto cell = start; grid.contains(cell);
         cell = {cell.column + columnStep, cell.row + rowStep}) {
        lines_ += grid.at(cell);
        steps_.push_back({(cell.row - 1) * grid.columns() + cell.column - 1, columnStep, rowStep});
    }
    // The blank stops a word from reading on into the next line. It gets an empty step, since both
    // containers must stay equally long.
    lines_ += ' ';
    steps_.emplace_back();
}

std::vector<Reading> Solver::find(const std::string& word) const
{
    std::vector<Reading> found;
    findIn(lines_, word, found);
    for (const std::string& lines : wildLines_)
        findIn(lines, word, found);
    return found;
}

void Solver::findIn(const std::string& text, const std::string& word,
                    std::vector<Reading>& found) const
{
    const bool isPalindrome = std::equal(word.begin(), word.end(), word.rbegin());
    // Going on from at + 1 also finds matches that overlap.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        Reading reading{.columnStep = steps_[at].columnStep, .rowStep = steps_[at].rowStep};
        for (std::size_t letter = 0; letter < word.size(); ++letter)
            reading.cells.push_back(steps_[at + letter].cell);
        // A match without wildcards turns up again in each copy and is dropped by its cells. A
        // palindrome's two directions list the cells in opposite order, so they don't compare
        // equal; the backward one is dropped by its direction.
        const bool isKnown = std::ranges::count(found, reading.cells, &Reading::cells) > 0;
        if (!isKnown && !(isPalindrome && reading.isBackward()))
            found.push_back(std::move(reading));
    }
}

} // namespace roamly::content
