#pragma once

#include "ui/vocabulary.h"

namespace roamly::core {

/// Shows the hint balance, and glows at a player who has found nothing for a while.
class HintButton : public Group {
public:
    HintButton(Group& parent, Point position);

    void showBalance(int hints);
    /// Ignores presses for a while.
    void restFor(Milliseconds time);

    void countIdleSecond();
    /// The player has found a word or spent a hint.
    void endIdleness();

    Action onPressed;

private:
    void beckon();

    Image& glow_;
    Button& button_;
    Task resting_;
    /// Starts below 0, since a player first has to read the puzzle.
    int idleSeconds_ = -10;
};

} // namespace roamly::core
