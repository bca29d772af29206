#pragma once

#include "core/gameScene/hintButton.h"
#include "core/gameScene/layers.h"
#include "core/gameScene/messageLine.h"
#include "core/gameScene/puzzleClock.h"
#include "puzzletypes/puzzleLogic.h"

namespace roamly::core {

/// The parts of the puzzle screen that its collaborators work on. The scene owns them all.
struct PuzzleScreen {
    Game& game;
    Visit& visit;
    const Layers& layers;
    HintButton& hintButton;
    PuzzleClock& clock;
    MessageLine& message;
    puzzletypes::PuzzleLogic& logic;
};

} // namespace roamly::core
