// The keys of the saved records and the range of each number, stated once for the reader and the
// writer. `visitFields(record, field)` calls `field(key, value)` or `field(key, value, range)`.
#pragma once

#include "state/backupData.h"
#include "state/gameData.h"
#include "state/grid.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace roamly::state {

/// The default suits a count.
struct FieldRange {
    std::int64_t low = 0;
    std::int64_t high = maxCount;
};

namespace range {
inline constexpr FieldRange signedCount{-maxCount, maxCount};
inline constexpr FieldRange epochSeconds{0, 1'000'000'000'000};
inline constexpr FieldRange puzzle{0, regularPuzzleCount};
inline constexpr FieldRange resumePoint{1, regularPuzzleCount + 1};
inline constexpr FieldRange streakDay{0, noStreak};
inline constexpr FieldRange theme{1, allThemes.size()};
inline constexpr FieldRange content{0, 1150};
} // namespace range

/// A record, const or not.
template <class Given, class Record>
concept Is = std::same_as<std::remove_const_t<Given>, Record>;

void visitFields(Is<SavedHint> auto& hint, auto&& field)
{
    field("hintLetter", hint.hintLetter);
    field("hintLetterX", hint.hintLetterX, range::content);
    field("hintLetterY", hint.hintLetterY, range::content);
    field("currentHintWord", hint.currentHintWord);
    field("numberCurrentHintLetters", hint.numberCurrentHintLetters, {0, maxGridSide});
}

void visitFields(Is<PuzzleProgress> auto& progress, auto&& field)
{
    field("puzzleNumber", progress.puzzleNumber);
    field("savedAnswers", progress.savedAnswers);
    field("savedHints", progress.savedHints);
    field("savedTime", progress.savedTime, {0, maxPuzzleSeconds});
    field("savedHintDate", progress.savedHintDate);
    field("onBackupPuzzle", progress.onBackupPuzzle);
    field("bestTime", progress.bestTime);
}

void visitFields(Is<CoinEntry> auto& entry, auto&& field)
{
    field("country", entry.country);
    field("quantity", entry.quantity);
}

void visitFields(Is<CoinCollection> auto& collection, auto&& field)
{
    field("total", collection.total);
    field("nextFreeHint", collection.nextFreeHint);
    field("coins", collection.coins);
}

void visitFields(Is<ResumePuzzle> auto& resume, auto&& field)
{
    field("puzzleFileNumber", resume.puzzleFileNumber, range::resumePoint);
}

void visitFields(Is<GameSettings> auto& settings, auto&& field)
{
    field("soundOn", settings.soundOn);
    field("backgroundNumber", settings.backgroundNumber, range::theme);
    field("backgroundParticles", settings.backgroundParticles, {0, 100});
    field("ratePuzzleOn", settings.ratePuzzleOn);
    field("hideTime", settings.hideTime);
    field("googleConsent", settings.googleConsent);
    field("adTrackingConsent", settings.adTrackingConsent);
    field("consentPanelViewed", settings.consentPanelViewed);
    field("lastDailyPlayed", settings.lastDailyPlayed);
    field("lastDailyReward", settings.lastDailyReward);
    field("lastSponsoredPlayed", settings.lastSponsoredPlayed);
    field("lastSponsoredHint", settings.lastSponsoredHint);
    field("lastAlertShown", settings.lastAlertShown);
    field("gameResetDate", settings.gameResetDate);
    field("nextVideo", settings.nextVideo, range::epochSeconds);
    field("adBreak", settings.adBreak, range::epochSeconds);
    field("milesEarned", settings.milesEarned);
    field("milesToNextHint", settings.milesToNextHint, range::signedCount);
    field("citiesVisited", settings.citiesVisited);
    field("frequentFlyerTier", settings.frequentFlyerTier, {1, maxCount});
    field("newFFPuzzles", settings.newFFPuzzles);
    // A kind that this version does not know is kept as it is, and opens the scratch ticket.
    field("ticketArray", settings.ticketArray, range::signedCount);
    field("rateAppButtonPressed", settings.rateAppButtonPressed);
    field("shownRateAppPanel", settings.shownRateAppPanel);
    field("viewedMagazine", settings.viewedMagazine);
    field("numberOfTimesAppOpened", settings.numberOfTimesAppOpened);
    field("numberOfPuzzlesCompleted", settings.numberOfPuzzlesCompleted);
    field("timeSpentSolvingPuzzles", settings.timeSpentSolvingPuzzles);
}

void visitFields(Is<GameData> auto& gameData, auto&& field)
{
    field("maxPuzzles", gameData.maxPuzzles, {1, regularPuzzleCount});
    field("packEndPuzzles", gameData.packEndPuzzles);
    field("bonusPackEndPuzzles", gameData.bonusPackEndPuzzles);
    field("resumePuzzle", gameData.resumePuzzle);
    field("highestPuzzleSolved", gameData.highestPuzzleSolved, range::puzzle);
    field("highestPuzzleOpened", gameData.highestPuzzleOpened, range::puzzle);
    field("currentVersion", gameData.currentVersion);
    field("bonusHint", gameData.bonusHint);
    field("firstPlayDate", gameData.firstPlayDate);
    field("lastStreakDay", gameData.lastStreakDay, range::streakDay);
    field("streakTimeArray", gameData.streakTimeArray);
    field("settings", gameData.settings);
    field("coinCollection", gameData.coinCollection);
    field("savedRegularPuzzles", gameData.savedRegularPuzzles);
    field("dailyPuzzle", gameData.dailyPuzzle);
    field("sponsoredPuzzle", gameData.sponsoredPuzzle);
    field("bonusPuzzle", gameData.bonusPuzzle);
    field("inflightPuzzle", gameData.inflightPuzzle);
}

void visitFields(Is<BackupData> auto& backup, auto&& field)
{
    field("puzzleFileNumber", backup.puzzleFileNumber, range::resumePoint);
    field("lastStreakDay", backup.lastStreakDay, range::streakDay);
    field("streakTimeArray", backup.streakTimeArray);
    field("soundOn", backup.soundOn);
    field("backgroundNumber", backup.backgroundNumber, range::theme);
    field("ratePuzzleOn", backup.ratePuzzleOn);
    field("googleConsent", backup.googleConsent);
    field("adTrackingConsent", backup.adTrackingConsent);
    field("milesToNextHint", backup.milesToNextHint, range::signedCount);
    field("rateAppButtonPressed", backup.rateAppButtonPressed);
    field("lastDailyPlayed", backup.lastDailyPlayed);
    field("lastDailyReward", backup.lastDailyReward);
    field("lastSponsoredHint", backup.lastSponsoredHint);
    field("nextVideo", backup.nextVideo, range::epochSeconds);
    field("milesEarned", backup.milesEarned);
    field("citiesVisited", backup.citiesVisited);
    field("coinCollection", backup.coinCollection);
}

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool isVector = false;
template <class T>
inline constexpr bool isVector<std::vector<T>> = true;

} // namespace roamly::state
