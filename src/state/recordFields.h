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

/// What a reading does with a value that the game could never have written.
enum class Fit {
    /// A number is brought into the range, and null reads as absent.
    clamped,
    /// A rebuild restores the field from the backup, so null, a fraction where a whole number
    /// belongs or a number out of range counts like a wrong type.
    restored,
    /// As `restored`, and absence counts too: a default would lose progress that the next
    /// completion copies into the backup.
    required,
};

/// The range of a number, and how strictly it is kept. The default suits a count.
struct FieldRange {
    std::int64_t low = 0;
    std::int64_t high = maxCount;
    Fit fit = Fit::clamped;
};

namespace range {
inline constexpr FieldRange signedCount{-maxCount, maxCount};
inline constexpr FieldRange epochSeconds{0, 1'000'000'000'000};
inline constexpr FieldRange puzzle{0, regularPuzzleCount};
inline constexpr FieldRange content{0, 1150};

// The fields that a rebuild restores.
inline constexpr FieldRange restored{.fit = Fit::restored};
inline constexpr FieldRange required{.fit = Fit::required};
inline constexpr FieldRange coins{0, maxCoins, Fit::restored};
// The next free hint lies a few coins beyond the total.
inline constexpr FieldRange coinGoal{0, maxCoins + coinsForFreeHint, Fit::restored};
inline constexpr FieldRange requiredSignedCount{signedCount.low, signedCount.high, Fit::required};
inline constexpr FieldRange restoredEpochSeconds{epochSeconds.low, epochSeconds.high,
                                                 Fit::restored};
inline constexpr FieldRange solvedPuzzle{0, regularPuzzleCount, Fit::restored};
inline constexpr FieldRange resumePoint{1, regularPuzzleCount + 1, Fit::required};
inline constexpr FieldRange streakDay{0, noStreak, Fit::restored};
inline constexpr FieldRange theme{1, allThemes.size(), Fit::restored};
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
    field("country", entry.country, range::restored);
    field("quantity", entry.quantity, range::coins);
}

void visitFields(Is<CoinCollection> auto& collection, auto&& field)
{
    field("total", collection.total, range::coins);
    field("nextFreeHint", collection.nextFreeHint, range::coinGoal);
    field("coins", collection.coins, range::restored);
}

void visitFields(Is<ResumePuzzle> auto& resume, auto&& field)
{
    field("puzzleFileNumber", resume.puzzleFileNumber, range::resumePoint);
}

void visitFields(Is<GameSettings> auto& settings, auto&& field)
{
    field("soundOn", settings.soundOn, range::restored);
    field("backgroundNumber", settings.backgroundNumber, range::theme);
    field("backgroundParticles", settings.backgroundParticles, {0, 100});
    field("ratePuzzleOn", settings.ratePuzzleOn, range::restored);
    field("hideTime", settings.hideTime);
    field("googleConsent", settings.googleConsent, range::restored);
    field("adTrackingConsent", settings.adTrackingConsent, range::restored);
    field("consentPanelViewed", settings.consentPanelViewed);
    field("lastDailyPlayed", settings.lastDailyPlayed, range::restored);
    field("lastDailyReward", settings.lastDailyReward, range::restored);
    field("lastSponsoredPlayed", settings.lastSponsoredPlayed);
    field("lastSponsoredHint", settings.lastSponsoredHint, range::restored);
    field("lastAlertShown", settings.lastAlertShown);
    field("gameResetDate", settings.gameResetDate);
    field("nextVideo", settings.nextVideo, range::restoredEpochSeconds);
    field("adBreak", settings.adBreak, range::epochSeconds);
    field("milesEarned", settings.milesEarned, range::required);
    field("milesToNextHint", settings.milesToNextHint, range::requiredSignedCount);
    // More than the journey's routes is lowered to them at every start.
    field("citiesVisited", settings.citiesVisited, range::required);
    field("frequentFlyerTier", settings.frequentFlyerTier, {1, maxCount});
    field("newFFPuzzles", settings.newFFPuzzles);
    // A kind that this version does not know is kept as it is, and opens the scratch ticket.
    field("ticketArray", settings.ticketArray, range::signedCount);
    field("rateAppButtonPressed", settings.rateAppButtonPressed, range::restored);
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
    field("highestPuzzleSolved", gameData.highestPuzzleSolved, range::solvedPuzzle);
    field("highestPuzzleOpened", gameData.highestPuzzleOpened, range::puzzle);
    field("currentVersion", gameData.currentVersion);
    field("bonusHint", gameData.bonusHint);
    field("firstPlayDate", gameData.firstPlayDate);
    field("lastStreakDay", gameData.lastStreakDay, range::streakDay);
    field("streakTimeArray", gameData.streakTimeArray, range::restored);
    field("settings", gameData.settings);
    field("coinCollection", gameData.coinCollection, range::restored);
    field("savedRegularPuzzles", gameData.savedRegularPuzzles);
    field("dailyPuzzle", gameData.dailyPuzzle);
    field("sponsoredPuzzle", gameData.sponsoredPuzzle);
    field("bonusPuzzle", gameData.bonusPuzzle);
    field("inflightPuzzle", gameData.inflightPuzzle);
}

/// Every field of the backup is restored by a rebuild.
void visitFields(Is<BackupData> auto& backup, auto&& field)
{
    field("puzzleFileNumber", backup.puzzleFileNumber, range::resumePoint);
    field("lastStreakDay", backup.lastStreakDay, range::streakDay);
    field("streakTimeArray", backup.streakTimeArray, range::restored);
    field("soundOn", backup.soundOn, range::restored);
    field("backgroundNumber", backup.backgroundNumber, range::theme);
    field("ratePuzzleOn", backup.ratePuzzleOn, range::restored);
    field("googleConsent", backup.googleConsent, range::restored);
    field("adTrackingConsent", backup.adTrackingConsent, range::restored);
    field("milesToNextHint", backup.milesToNextHint, range::requiredSignedCount);
    field("rateAppButtonPressed", backup.rateAppButtonPressed, range::restored);
    field("lastDailyPlayed", backup.lastDailyPlayed, range::restored);
    field("lastDailyReward", backup.lastDailyReward, range::restored);
    field("lastSponsoredHint", backup.lastSponsoredHint, range::restored);
    field("nextVideo", backup.nextVideo, range::restoredEpochSeconds);
    field("milesEarned", backup.milesEarned, range::required);
    field("citiesVisited", backup.citiesVisited, range::required);
    field("coinCollection", backup.coinCollection, range::restored);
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
