/*
 * Redraws the outlines of a list of words by searching the grid for each one that is long enough,
 * and skips those that have no placement.
 */
#include "core/board/showAllAnswersModule.h"

#include "core/board/hilite.h"
#include "state/findWordModule.h"

#include <array>

namespace roamly::core {
namespace {

constexpr std::array redrawHues{350, 324, 252, 108, 72, 10, 288, 216, 180, 36};

/// The two phrase types do not outline their two-letter words.
int shortestOutlined(int logicNumber)
{
    return logicNumber == state::phraseType || logicNumber == state::punctuatedPhraseType ? 3 : 2;
}

} // namespace

void drawHilites(Group& parent, const state::PuzzleFile& puzzle, const state::Words& words)
{
    const state::GridGeometry geometry(puzzle.puzzleGrid, puzzle.logicNumber);
    std::size_t drawn = 0;
    for (const std::string& word : words) {
        const auto length = static_cast<int>(word.size());
        if (length < shortestOutlined(puzzle.logicNumber))
            continue;
        // The hue is taken before the search, so a word that is not found still uses one up, while
        // a word that is too short does not.
        const int hue = redrawHues[drawn++ % redrawHues.size()];
        // The placement gives only start and direction; the run's length comes from the word
        // itself.
        if (const auto placement = state::inpuzzleGrid(puzzle.puzzleGrid, word))
            addOutline(parent, geometry, {{placement->start, placement->direction, length}, hue});
    }
}

} // namespace roamly::core
