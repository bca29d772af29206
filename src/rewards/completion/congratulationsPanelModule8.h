#pragma once

#include "rewards/completion/completionPanel.h"

namespace roamly::rewards {

/// Closes a solve that earns nothing, a regular puzzle or a Fun Pack played again, and leads on by
/// itself.
class ReplayPanel : public CompletionPanel {
public:
    ReplayPanel(Group& parent, Game& game, int seconds, const GameData& gameData);

private:
    void runShow() override;
    void goOnward(int maxPuzzles);

    Text* time_ = nullptr;
};

} // namespace roamly::rewards
