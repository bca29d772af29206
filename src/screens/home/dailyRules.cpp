/*
 * Decides what a press on either puzzle's button leads to, from the saved settings, the date and
 * the download status alone, and keeps no state.
 */
#include "screens/home/dailyRules.h"

namespace roamly::screens {

bool isDailyPlayed(const state::GameSettings& settings, state::DayNumber today)
{
    return settings.lastDailyPlayed == today;
}

bool isFunPackPlayed(const state::GameSettings& settings, state::DayNumber today)
{
    return settings.lastSponsoredPlayed == today;
}

bool isEitherUnplayed(const state::GameSettings& settings, state::DayNumber today)
{
    return !isDailyPlayed(settings, today) || !isFunPackPlayed(settings, today);
}

DailyStep dailyPuzzleStep(DownloadStatus status, const state::GameSettings& settings,
                          state::DayNumber today)
{
    // Comes before the status, so a daily puzzle already played is refused even during a download.
    // A failed download goes on to play.
    if (isDailyPlayed(settings, today))
        return DailyStep::sayAlreadyPlayed;
    return status == DownloadStatus::downloading ? DailyStep::waitForDownload : DailyStep::play;
}

DailyStep funPackStep(DownloadStatus status, const state::GameSettings& settings,
                      state::DayNumber today, platform::EpochSeconds now)
{
    if (status == DownloadStatus::downloading)
        return DailyStep::waitForDownload;

    // The ad break includes its last second: with adBreak at 1000, a ready Fun Pack is excused at
    // 1000 but not at 1001.
    const bool isAdDue = settings.lastSponsoredHint != today;
    // An ad break covers the downloaded Fun Pack only.
    const bool isExcused = status == DownloadStatus::ready && settings.adBreak >= now;
    return isAdDue && !isExcused ? DailyStep::playAfterSponsorsAd : DailyStep::play;
}

} // namespace roamly::screens
