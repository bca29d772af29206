#pragma once

#include "rewards/completion/bestTimePanel.h"

namespace roamly::rewards {

/// Closes the open inflight puzzle and leads back to its pack's activities.
class InflightSolvedPanel : public BestTimePanel {
public:
    InflightSolvedPanel(Group& parent, Game& game, const SolveTimes& times,
                        const GameData& gameData);

private:
    void runShow() override;
};

} // namespace roamly::rewards
