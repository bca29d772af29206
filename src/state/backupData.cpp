/*
 * Carries fields of the game record to the flat backup and back. rebuiltFrom lays them over a new
 * record, so whatever the backup has no field for keeps the new record's value unless it is set
 * here. The two functions must handle the same fields, or a value is saved and never restored.
 */
#include "state/backupData.h"

namespace roamly::state {

BackupData backupOf(const GameData& gameData)
{
    const GameSettings& settings = gameData.settings;
    // Designated initializers must keep the order in which BackupData declares its fields; one
    // left out still compiles and silently takes its default.
    return {
        .puzzleFileNumber = gameData.resumePuzzle.puzzleFileNumber,
        .lastStreakDay = gameData.lastStreakDay,
        .streakTimeArray = gameData.streakTimeArray,
        .soundOn = settings.soundOn,
        .backgroundNumber = settings.backgroundNumber,
        .ratePuzzleOn = settings.ratePuzzleOn,
        .googleConsent = settings.googleConsent,
        .adTrackingConsent = settings.adTrackingConsent,
        .milesToNextHint = settings.milesToNextHint,
        .rateAppButtonPressed = settings.rateAppButtonPressed,
        .lastDailyPlayed = settings.lastDailyPlayed,
        .lastDailyReward = settings.lastDailyReward,
        .lastSponsoredHint = settings.lastSponsoredHint,
        .nextVideo = settings.nextVideo,
        .milesEarned = settings.milesEarned,
        .citiesVisited = settings.citiesVisited,
        .coinCollection = gameData.coinCollection,
    };
}

GameData rebuiltFrom(const BackupData& backup, GameData newRecord)
{
    newRecord.resumePuzzle.puzzleFileNumber = backup.puzzleFileNumber;
    // Not in the backup, so derived from the next puzzle: 121 gives 120 solved, and 1 gives 0.
    newRecord.highestPuzzleSolved = backup.puzzleFileNumber - 1;
    newRecord.lastStreakDay = backup.lastStreakDay;
    newRecord.streakTimeArray = backup.streakTimeArray;
    newRecord.coinCollection = backup.coinCollection;

    GameSettings& settings = newRecord.settings;
    // Without a saved theme the look comes from adoptThemes, which also sets 50 particles; with
    // one, the particles stay as newRecord has them.
    if (backup.backgroundNumber)
        settings.backgroundNumber = *backup.backgroundNumber;
    else
        settings.adoptThemes();
    settings.soundOn = backup.soundOn;
    settings.ratePuzzleOn = backup.ratePuzzleOn.value_or(settings.ratePuzzleOn);
    // A consent that the backup does not remember is a new record's, which depends on the region.
    settings.googleConsent = backup.googleConsent.value_or(settings.googleConsent);
    settings.adTrackingConsent = backup.adTrackingConsent.value_or(settings.adTrackingConsent);
    settings.milesToNextHint = backup.milesToNextHint;
    settings.rateAppButtonPressed = backup.rateAppButtonPressed;
    // Copied even when empty, unlike the two consents: an empty date replaces whatever newRecord
    // held.
    settings.lastDailyPlayed = backup.lastDailyPlayed;
    settings.lastDailyReward = backup.lastDailyReward;
    settings.lastSponsoredHint = backup.lastSponsoredHint;
    settings.nextVideo = backup.nextVideo;
    settings.milesEarned = backup.milesEarned;
    settings.citiesVisited = backup.citiesVisited;

    // A player with a backup has been through the first-run introductions.
    settings.consentPanelViewed = true;
    settings.shownRateAppPanel = true;
    settings.viewedMagazine = true;
    return newRecord;
}

} // namespace roamly::state
