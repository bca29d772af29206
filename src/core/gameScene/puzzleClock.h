#pragma once

#include "core/gameScene/visit.h"

namespace roamly::core {

/// Counts the seconds spent on a puzzle, up to an hour. A tap hides it or shows it again.
class PuzzleClock : public Group {
public:
    /// Starts at once, from the time of the last word found.
    PuzzleClock(Group& parent, Visit& visit, Point position);

    int seconds() const { return seconds_; }
    void pause() { gameLoopTimer_.pause(); }
    void resume() { gameLoopTimer_.resume(); }
    void stop() { gameLoopTimer_.cancel(); }

    Action onTick;

private:
    void gameLoop();
    /// In large letters, as far as a narrow screen has room for them.
    void showFullHour();
    void setHidden(bool isHidden);
    void showOrHide();

    Visit& visit_;
    int seconds_;
    Task gameLoopTimer_;
    engine::Pressable& face_;
    Text& time_;
    Button& showButton_;
};

} // namespace roamly::core
