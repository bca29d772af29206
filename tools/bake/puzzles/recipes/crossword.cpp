/*
 * Builds a crossword on a square grid and turns it into entries with some letters given. add puts
 * each word where it crosses the most others, with crossingsOf as the judge of every place. cells_
 * keeps the full words and runs_ their places; entries works on copies, in which a capital is a
 * given letter and lower case a hidden one. Call it once the words are in.
 */
#include "bake/puzzles/recipes/crossword.h"

#include <algorithm>

namespace roamly::bake::puzzles {
namespace {

constexpr int mostUnusedLines = 2;

std::string read(const Grid& grid, const Run& run)
{
    std::string letters;
    for (int place = 0; place < run.length; ++place)
        letters += grid[run.at(place)];
    return letters;
}

} // namespace

bool Crossword::add(const std::string& word, platform::Random& random)
{
    std::vector<Run> best;
    // The first word may stand alone; each later one must cross at least once, which keeps the
    // crossword in one piece.
    int mostCrossings = runs_.empty() ? 0 : 1;
    for (const Direction direction : {across, down}) {
        for (int index = 0; index < cells_.columns() * cells_.rows(); ++index) {
            const Cell start{index % cells_.columns(), index / cells_.columns()};
            const Run run{start, direction, lengthOf(word)};
            const int crossings = crossingsOf(run, word).value_or(-1);
            // A better place discards the earlier ones, then joins the list below. Counts of 1, 1,
            // 2 leave just the last. A misfit counts as -1 and never qualifies.
            if (crossings > mostCrossings) {
                mostCrossings = crossings;
                best.clear();
            }
            if (crossings == mostCrossings)
                best.push_back(run);
        }
    }
    // Nothing has changed at this point, so the same word can be tried again later.
    if (best.empty())
        return false;
    runs_.push_back(random.pick(best));
    cells_.write(runs_.back(), word);
    return true;
}

std::optional<int> Crossword::crossingsOf(const Run& run, const std::string& word) const
{
    // A letter directly before or after the run would lengthen the word. Cells outside the grid
    // count as free.
    if (!cells_.holds(run.last()) || !isFree(run.at(-1)) || !isFree(run.at(run.length)))
        return std::nullopt;
    const Direction sideways = run.direction == across ? down : across;
    int crossings = 0;
    for (int place = 0; place < run.length; ++place) {
        const Cell cell = run.at(place);
        const Run beside{cell, sideways};
        // A matching letter is a crossing only if the next cell is free; otherwise the run would
        // lie along an existing word. Its neighbours at the sides belong to the crossed word and
        // aren't tested.
        if (cells_[cell] == word[place] && isFree(run.at(place + 1)))
            ++crossings;
        else if (!isFree(cell) || !isFree(beside.at(-1)) || !isFree(beside.at(1)))
            return std::nullopt;
    }
    return crossings;
}

Grid Crossword::withGivenCells(int givenPercent, platform::Random& random) const
{
    Grid shown = cells_;
    for (const Run& run : runs_)
        shown.write(run, lowerCase(read(cells_, run)));
    for (const Run& run : runs_) {
        // Rounds to the nearest letter, but gives at least one: 45 percent of 5 letters is 2.25,
        // so 2. Above 100 percent the loop below might never end.
        const int wanted = std::max(1, (run.length * givenPercent + 50) / 100);
        while (std::ranges::count_if(read(shown, run), isCapital) < wanted) {
            const Cell cell = run.at(random.between(0, run.length - 1));
            // A letter given at a crossing counts for both words, so a word can end up with more
            // than it wanted.
            shown[cell] = cells_[cell];
        }
    }
    return shown;
}

std::vector<CrosswordEntry> Crossword::entries(int givenPercent, platform::Random& random) const
{
    const int lastLine = cells_.columns() - 1;
    Cell least{lastLine, lastLine};
    Cell most;
    for (const Run& run : runs_) {
        least = {std::min(least.column, run.start.column), std::min(least.row, run.start.row)};
        most = {std::max(most.column, run.last().column), std::max(most.row, run.last().row)};
    }
    // On a side of 7, entries from column 1 to 5 leave 6 - 4 = 2 columns unused.
    const int unusedColumns = lastLine - (most.column - least.column);
    const int unusedRows = lastLine - (most.row - least.row);
    if (unusedColumns + unusedRows > mostUnusedLines)
        return {};

    const Grid shown = withGivenCells(givenPercent, random);
    std::vector<CrosswordEntry> entries;
    for (const Run& run : runs_) {
        CrosswordEntry entry{read(shown, run), run};
        // Crossings may have given away the whole word; the attempt is then dropped.
        if (std::ranges::all_of(entry.letters, isCapital))
            return {};
        // Shifts only the entry's copy, after its letters were read at the old place. With 2
        // unused columns and a least column of 1, the shift is 2 / 2 - 1 = 0.
        entry.run.start.column += unusedColumns / 2 - least.column;
        entry.run.start.row += unusedRows / 2 - least.row;
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace roamly::bake::puzzles
