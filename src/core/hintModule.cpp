/*
 * Picks the next letter to reveal and tells when the word being revealed is settled. Nothing is
 * remembered here: the caller passes its `HintWord` to `getHint` and receives a copy with one more
 * letter counted.
 */
#include "core/hintModule.h"

#include "state/findWordModule.h"
#include "state/text.h"
#include "ui/effects.h"

#include <algorithm>

namespace roamly::core {
namespace {

std::string chooseHintWord(const state::Words& unfoundAnswers, int logicNumber)
{
    // Answers of one letter are passed over, and in phrase puzzles those of two as well. If none
    // is long enough, the result is empty.
    const std::size_t shortest = logicNumber == state::phraseType ? 3 : 2;
    const auto first = std::ranges::find_if(
        unfoundAnswers, [shortest](const std::string& word) { return word.size() >= shortest; });
    return first == unfoundAnswers.end() ? "" : *first;
}

} // namespace

std::optional<Hint> getHint(const state::PuzzleFile& puzzle, const state::Words& unfoundAnswers,
                            HintWord word)
{
    // Replacing the whole struct also sets the letter count back to 0.
    if (word.currentHintWord.empty())
        word = {chooseHintWord(unfoundAnswers, puzzle.logicNumber)};

    const auto placement = state::inpuzzleGrid(puzzle.puzzleGrid, word.currentHintWord);
    if (!placement || word.isWhollyRevealed())
        return std::nullopt;
    // The cell is found with the old count and the word leaves with the new one: a count of 2
    // gives the third letter and returns 3.
    const state::Cell cell = placement->cellOf(word.numberCurrentHintLetters++);
    return Hint{cell, std::move(word)};
}

bool endsHintWord(const std::string& hintWord, const std::string& selected,
                  const puzzletypes::Judgement& judgement, int logicNumber,
                  const state::Words& unfoundAnswers)
{
    // A selection may run backwards, so both reading directions count as the same word.
    const auto isHintWord = [&](const std::string& word) {
        return state::isEitherWayRound(word, hintWord);
    };
    if (isHintWord(selected) || std::ranges::any_of(judgement.found, isHintWord))
        return true;
    // Also keeps an empty hint word from reaching `front()` below.
    if (!judgement.correctAnswer() || hintWord.empty())
        return false;

    // In these types any word with the right initial, or of the right length, will do.
    if (logicNumber == state::alphabetType || logicNumber == state::initialsType)
        return selected.front() == hintWord.front() || selected.back() == hintWord.front();
    if (logicNumber == state::lengthsType)
        return std::ranges::count(unfoundAnswers, selected.size(), &std::string::size) == 0;
    return false;
}

void starEmitter(Group& parent, Game& game, Point centre, double size)
{
    engine::EmitterParams params = ui::emitterParams(game);
    params.duration = 1.5;
    // Places the emitter above the centre: a size of 90 lifts it by 40.
    addEmitter(parent, params, centre - Point{0, size / 2.25});
}

} // namespace roamly::core
