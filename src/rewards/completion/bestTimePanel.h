#pragma once

#include "rewards/completion/completionPanel.h"

namespace roamly::rewards {

struct SolveTimes {
    int seconds = 0;
    /// The best before this solve; nothing the first time.
    std::optional<int> previousBest;
};

/// The panel of a puzzle that is played for its time alone: a bonus or an inflight puzzle.
class BestTimePanel : public CompletionPanel {
protected:
    BestTimePanel(Group& parent, Game& game, const GameData& gameData);

    void addTimes(const SolveTimes& times, Point timeCentre, double bestTimeY);
    /// Pops the time in a burst of stars, and the previous best after it.
    void popTimes();

private:
    Text* time_ = nullptr;
    Text* previousBest_ = nullptr;
};

} // namespace roamly::rewards
