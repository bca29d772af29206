#pragma once

#include "ui/vocabulary.h"

namespace roamly::core {

/// Hides the puzzle while its clock stands still, until the player taps it away.
class PauseOverlay : public Group {
public:
    PauseOverlay(Group& parent, Game& game, Action onLifted);

    /// Keeps touches from the puzzle at once, and fades in after the delay.
    void lower(Milliseconds delay);

private:
    void addNotice(bool isClassic);
    bool follow(const Touch& touch);

    Action onLifted_;
    Group& sheet_;
    Box& catcher_;
};

} // namespace roamly::core
