/*
 * Helpers that the rules share for comparing words and using up samples, and a trial run that
 * plays a puzzle by its own hints. The trial turns each unfound answer into the selection that the
 * board would report and feeds it to the judge.
 */
#include "puzzletypes/rules/judge.h"

#include "state/findWordModule.h"
#include "state/text.h"

#include <algorithm>

namespace roamly::puzzletypes {
namespace {

/// What the board reports when a word is dragged; nothing when it cannot be, or is not judged.
std::optional<std::string> selectionOf(std::string word, const state::PuzzleFile& puzzle)
{
    const int length = static_cast<int>(word.size());
    const auto placement = state::inpuzzleGrid(puzzle.puzzleGrid, word);
    if (!placement || !puzzle.lengthRule().allows(length))
        return std::nullopt;
    // A cell's wildcard replaces the letter that it stands for: CAT with its A on a wildcard is
    // judged as C?T.
    for (int letter = 0; letter < length; ++letter) {
        if (puzzle.puzzleGrid.kindAt(placement->cellOf(letter)) == state::CellKind::wildcard)
            word[letter] = state::wildcardLetter;
    }
    return word;
}

} // namespace

std::string messageOf(const Finds& finds)
{
    std::string message;
    for (const Find& find : finds)
        message += (message.empty() ? "" : " & ") + find.word;
    return message;
}

bool holdsEitherWayRound(const Words& words, std::string_view word)
{
    return std::ranges::any_of(
        words, [&](const auto& held) { return state::isEitherWayRound(held, word); });
}

void strikeSample(Words& samples, std::string_view word)
{
    auto struck = std::ranges::find_if(
        samples, [&](const auto& sample) { return state::isEitherWayRound(sample, word); });
    // Any sample of the same length will do, so that the samples left still show how many words of
    // that length are wanted. With TRACE and HOUSE left, finding MOUSE strikes off TRACE.
    if (struck == samples.end())
        struck = std::ranges::find(samples, word.size(), &std::string::size);
    if (struck != samples.end())
        samples.erase(struck);
}

// Uses the judge up, so it needs one that has found nothing yet.
bool isSolvedByItsAnswers(Judge& judge, const state::PuzzleFile& puzzle)
{
    const std::size_t wanted = puzzle.answers().size();
    for (std::size_t found = 0; found < wanted;) {
        const Words unfound = judge.unfoundAnswers();
        const auto selection = unfound.empty() ? std::nullopt : selectionOf(unfound[0], puzzle);
        const std::size_t finds = selection ? judge.judge(*selection).finds.size() : 0;
        // An answer that finds nothing would stay first in the list and be tried for ever. Past
        // this test, each round adds at least one find, so the loop ends.
        if (finds == 0)
            return false;
        found += finds;
    }
    return true;
}

} // namespace roamly::puzzletypes
