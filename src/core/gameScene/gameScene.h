// The puzzle screen. It puts its collaborators together and leaves the play to them.
#pragma once

#include "core/gameScene/interruptions.h"
#include "core/gameScene/judge.h"
#include "engine/director.h"

namespace roamly::core {

class GameScene : public engine::Scene {
public:
    GameScene(Group& parent, Visit visit);

    void didShow() override;

private:
    PuzzleScreen buildScreen();
    void addTopBarButtons();
    void addTitle();
    void goBack();

    Game& game_;
    Visit visit_;
    Layers layers_;
    std::unique_ptr<puzzletypes::PuzzleLogic> logic_;
    PuzzleScreen screen_;
    Interruptions interruptions_;
    Hints hints_;
    Judge judge_;
};

/// Builds the screen on the chosen puzzle, or turns back when that cannot be played.
engine::Scene& addGameScene(Group& parent, Game& game);

} // namespace roamly::core
