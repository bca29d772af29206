#pragma once

#include "core/board/puzzleBoardModule.h"
#include "core/gameScene/hints.h"
#include "core/gameScene/lengthCheck.h"

namespace roamly::core {

/// Has each selection judged, and turns the judgement into outlines, messages, sounds and saved
/// progress, until the last answer is found.
class Judge {
public:
    /// Replays the answers that were found on earlier visits.
    Judge(const PuzzleScreen& screen, Hints& hints);

    void follow(const SelectionEvent& event);
    bool isSolved() const;

private:
    void replay();
    bool passesLengthCheck(const std::string& word);
    void judge(const std::string& word, const Hilite& hilite);
    void accept(const puzzletypes::Judgement& judgement, const Hilite& hilite);
    void playWrongAnswer();

    PuzzleScreen screen_;
    Hints& hints_;
    LengthCheck lengthCheck_;
    int foundCount_ = 0;
};

} // namespace roamly::core
