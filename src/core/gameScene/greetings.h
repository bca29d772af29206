#pragma once

#include "core/gameScene/interruptions.h"

namespace roamly::core {

/// What may meet the player as a puzzle opens: the Fun Pack's free hint of the day, and at most one
/// alert of the chain.
void greetPlayer(const PuzzleScreen& screen, Interruptions& interruptions);

} // namespace roamly::core
