#pragma once

#include "core/gameScene/puzzleScreen.h"
#include "core/hintModule.h"

namespace roamly::core {

/// Spends hints: each press of the button sends one more letter of an answer to its cell.
class Hints {
public:
    /// Puts back the letters that were showing when the puzzle was left.
    Hints(const PuzzleScreen& screen, Action openStore);

    void press();
    /// Clears the hint letters when a selection has settled their word.
    void noteSelection(const std::string& word, const puzzletypes::Judgement& judgement);

private:
    void spend();
    void reveal(const Hint& hint);
    Image& addLetter(char letter, Point position);

    PuzzleScreen screen_;
    Action openStore_;
    HintWord word_;
};

} // namespace roamly::core
