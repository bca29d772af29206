#pragma once

#include "ui/backdrop.h"
#include "ui/game.h"

namespace roamly::screens {

/// The bounce between two puzzles: a bare backdrop for the next one to fade in over.
class Reset : public engine::Scene {
public:
    Reset(Group& parent, Game& game) : Scene(parent)
    {
        addImage(*this, ui::backdropArt(game), ui::contentSize);
        game.goTo(ui::SceneName::gameScene, 400ms);
    }
};

} // namespace roamly::screens
