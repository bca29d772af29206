// Every figure that is measured. Each function has a process to itself.
#pragma once

#include "bench/support/measure.h"

namespace roamly::bench {

/// The worst theme's frame of the puzzle screen, against its quads drawn by bare SDL.
Figure puzzleFrame(int particleAmount);
/// The worst theme's median frame of the puzzle screen's first seconds, while the burst that fills
/// it drifts, against half the time between two frames.
Figure openingBurst(int particleAmount);
/// Up to the first frame, against a bare window that shows one backdrop.
Figure launch();

// The worst case of each, against an ordinary frame.
Figure openingPuzzles();
Figure openingMenus();
Figure scrollingTheAlbum();

// The longest frame with nothing cached, against the time between two frames.
Figure firstPuzzleOfEachType();
Figure firstSlideOfEachPanel();

/// The longest frame from a puzzle's last word through the confetti to the end of its panel's show,
/// against the time between two frames.
Figure celebration();

// The last puzzle with a finished journey's record, against the first with a new one.
Figure openingTheLastPuzzle();
Figure savingAtTheLastPuzzle();

/// The peak through the full album and 1,000 puzzles, against the budget.
Figure memory();
/// The peak after 1,000 puzzles, against the peak after 100.
Figure memoryGrowth();
/// The processor's time while the busiest still screen is left alone, against the time that passes.
Figure idling();

} // namespace roamly::bench
