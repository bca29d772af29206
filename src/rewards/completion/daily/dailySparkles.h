// The particle effects of the Daily panel.
#pragma once

#include "engine/particles/emitterParams.h"
#include "ui/vocabulary.h"

namespace roamly::rewards {

engine::EmitterParams timeSparkle(Game& game);
engine::EmitterParams counterSparkle(Game& game);
engine::EmitterParams checkSparkle(Game& game);
engine::EmitterParams coinSparkle(Game& game, const std::string& coinArt);
engine::EmitterParams coinShower(Game& game, const std::string& coinArt);

} // namespace roamly::rewards
