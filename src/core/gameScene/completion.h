#pragma once

#include "core/gameScene/puzzleScreen.h"

namespace roamly::core {

/// Stops play and, once the last find has been read out, records the solve and hands the screen
/// over to the completion panel that fits the puzzle.
void startCompletion(const PuzzleScreen& screen, Milliseconds extraReadingTime);

} // namespace roamly::core
