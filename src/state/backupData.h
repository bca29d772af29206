// The backup record: a flat copy of the fields from which a lost game record is rebuilt. Whoever
// changes one of them in the game record copies it here.
#pragma once

#include "state/gameData.h"

namespace roamly::state {

struct BackupData {
    int puzzleFileNumber = 1;
    DayOfYear lastStreakDay = noStreak;
    std::vector<int> streakTimeArray;
    bool soundOn = true;
    // What stands in for these four, when a file lacks them, is decided at start-up.
    std::optional<Theme> backgroundNumber;
    std::optional<bool> ratePuzzleOn;
    std::optional<bool> googleConsent;
    std::optional<bool> adTrackingConsent;

    int milesToNextHint = milesForFreeHint;
    bool rateAppButtonPressed = false;
    std::optional<DayNumber> lastDailyPlayed;
    std::optional<DayNumber> lastDailyReward;
    std::optional<DayNumber> lastSponsoredHint;
    platform::EpochSeconds nextVideo = 1000;
    int milesEarned = 0;
    int citiesVisited = 0;
    CoinCollection coinCollection;

    friend bool operator==(const BackupData&, const BackupData&) = default;
};

BackupData backupOf(const GameData& gameData);

/// Fills a new record with what the backup remembers.
GameData rebuiltFrom(const BackupData& backup, GameData newRecord);

} // namespace roamly::state
