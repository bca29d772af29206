#pragma once

#include "core/gameScene/pauseOverlay.h"
#include "core/gameScene/puzzleScreen.h"

namespace roamly::core {

/// Stops play for a panel and takes it up again. The pause overlay hides the puzzle while the clock
/// stands still, and the tap that lifts it brings in whatever the player earned meanwhile.
class Interruptions {
public:
    explicit Interruptions(const PuzzleScreen& screen);

    /// Pauses behind the overlay, and gives the layer for the panel that is to lie over it.
    Group& pauseForPanel(Milliseconds overlayDelay = 500ms);
    void openStore();
    void openHelp();

private:
    void backgroundMaintenance();
    void takeOverSavedGains();
    void buildStatusBar();
    void takeClaimedHints();

    PuzzleScreen screen_;
    PauseOverlay& pauseOverlay_;
    Ref<Group> statusBar_;
};

} // namespace roamly::core
