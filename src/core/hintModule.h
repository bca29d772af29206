// Which letter the next hint reveals. One answer at a time is revealed, letter by letter.
#pragma once

#include "puzzletypes/puzzleLogic.h"

namespace roamly::core {

struct HintWord {
    /// Empty while no answer is being revealed.
    std::string currentHintWord;
    int numberCurrentHintLetters = 0;

    bool isWhollyRevealed() const
    {
        return !currentHintWord.empty() && numberCurrentHintLetters >= std::ssize(currentHintWord);
    }
};

struct Hint {
    state::Cell cell;
    /// With this letter counted.
    HintWord word;
};

/// The next letter of the hint word, or the first of the first unfound answer.
/// Nothing when no such letter is in the grid.
std::optional<Hint> getHint(const state::PuzzleFile& puzzle, const state::Words& unfoundAnswers,
                            HintWord word);

/// Whether a judged selection has settled what the hint word was pointing at.
bool endsHintWord(const std::string& hintWord, const std::string& selected,
                  const puzzletypes::Judgement& judgement, int logicNumber,
                  const state::Words& unfoundAnswers);

/// The sparkles that mark where a hint has landed, on something of the given size.
void starEmitter(Group& parent, Game& game, Point centre, double size);

} // namespace roamly::core
