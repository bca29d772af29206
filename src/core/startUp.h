#pragma once

#include "ui/game.h"

namespace roamly::core {

/// Makes a game, brings its saved state into order and enters the first scene.
/// Throws `state::Refusal` when the shipped data cannot be read.
std::unique_ptr<Game> startUp(const platform::Platform& platform, state::BuildSettings build,
                              std::uint64_t seed);

} // namespace roamly::core
