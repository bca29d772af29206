#pragma once

#include "rewards/completion/bestTimePanel.h"

namespace roamly::rewards {

/// Closes the open bonus puzzle and leads back to its tier's perks.
class BonusPanel : public BestTimePanel {
public:
    BonusPanel(Group& parent, Game& game, const SolveTimes& times, const GameData& gameData);

private:
    void runShow() override;
    void goOnward();

    bool isInterstitialDue_ = false;
};

} // namespace roamly::rewards
