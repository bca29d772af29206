#pragma once

#include "ui/game.h"

namespace roamly::core {

/// The only place that knows every scene's class.
engine::Scene& addScene(Group& parent, Game& game, ui::SceneName name);

} // namespace roamly::core
