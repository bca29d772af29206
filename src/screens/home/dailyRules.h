// What the buttons of the daily games panel do, and which badges call attention to them.
#pragma once

#include "state/gameData.h"

namespace roamly::screens {

enum class DownloadStatus { downloading, ready, failed };

enum class DailyStep {
    sayAlreadyPlayed,
    waitForDownload,
    play,
    playAfterSponsorsAd,
};

bool isDailyPlayed(const state::GameSettings& settings, state::DayNumber today);
bool isFunPackPlayed(const state::GameSettings& settings, state::DayNumber today);
bool isEitherUnplayed(const state::GameSettings& settings, state::DayNumber today);

DailyStep dailyPuzzleStep(DownloadStatus status, const state::GameSettings& settings,
                          state::DayNumber today);
DailyStep funPackStep(DownloadStatus status, const state::GameSettings& settings,
                      state::DayNumber today, platform::EpochSeconds now);

} // namespace roamly::screens
