#pragma once

#include "rewards/completion/completionPanel.h"
#include "rewards/miles.h"

namespace roamly::rewards {

/// Closes the day's first solve of the Fun Pack. Its miles are granted and saved as it is built.
class FunPackPanel : public CompletionPanel {
public:
    FunPackPanel(Group& parent, Game& game, int seconds, GameData& gameData);

private:
    void runShow() override;

    GameData& gameData_;
    TierStanding standing_;
    Text* time_ = nullptr;
};

} // namespace roamly::rewards
