// Fetches today's Daily Puzzle and Fun Pack, and the photo of a photo puzzle, into the temporary
// directory, where the puzzle screen finds them.
#pragma once

#include "ui/vocabulary.h"

namespace roamly::ads {

/// For each of the two puzzles a call ends in exactly one ready or mechanical-difficulties phase.
enum class DownloadPhase {
    downloadingDaily,
    downloadingSponsored,
    readyToPlayFree,
    readyToPlaySponsored,
    mechanicalDifficultiesDaily,
    mechanicalDifficultiesSponsored,
};

using DownloadListener = std::function<void(DownloadPhase)>;

/// Documents that are already there are used, unless `force` is set. The listener may be called
/// before this returns, and hears no more once `owner` has gone; the downloads go on regardless.
void downloadDailyGame(Game& game, Object& owner, DownloadListener listener, bool force = false);

} // namespace roamly::ads
