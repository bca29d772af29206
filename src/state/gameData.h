// The game record: all that is saved of a player but the hint balance. A default GameData is a new
// player's. Records (records.h) reads and writes it.
#pragma once

#include "platform/clock.h"
#include "state/buildSettings.h"
#include "state/dates.h"
#include "state/puzzleProgress.h"
#include "state/theme.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roamly::state {

/// No count read from a file is further from 0 than this, so adding to one cannot overflow. Every
/// count that the game raises stops there, so that whatever it writes reads back.
inline constexpr int maxCount = 1'000'000'000;
/// Coins come a few a day, and a restore code carries no more.
inline constexpr int maxCoins = 10'000'000;

/// `count + amount`, kept from `-maxCount` to `maxCount`.
constexpr int raised(int count, int amount)
{
    const std::int64_t sum = std::int64_t{count} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, -maxCount, maxCount));
}

/// The `lastStreakDay` of a player without a streak.
inline constexpr DayOfYear noStreak = 500;
inline constexpr int streakLength = 7;

/// A saved kind may be any whole number: every other kind opens the scratch ticket.
enum class TicketKind { scratch = 1, postcardPick, cityPick };

struct CoinEntry {
    /// The country's name without white space.
    std::string country;
    int quantity = 0;

    friend bool operator==(const CoinEntry&, const CoinEntry&) = default;
};

struct CoinCollection {
    /// Never more than `maxCoins`.
    int total = 0;
    /// The total at which the next free hint is given.
    int nextFreeHint = coinsForFreeHint;
    /// One entry for each country, in the order first earned.
    std::vector<CoinEntry> coins;

    // Both take a country's name with or without its white space.
    void add(std::string_view country, int quantity);
    int quantityOf(std::string_view country) const;

    friend bool operator==(const CoinCollection&, const CoinCollection&) = default;
};

struct GameSettings {
    bool soundOn = true;
    Theme backgroundNumber = Theme::classic;
    /// 0 to 100.
    int backgroundParticles = 25;
    /// The "Puzzle 'Flair'" switch.
    bool ratePuzzleOn = true;
    bool hideTime = false;

    /// Consent to analytics.
    bool googleConsent = false;
    bool adTrackingConsent = false;
    bool consentPanelViewed = false;

    std::optional<DayNumber> lastDailyPlayed;
    std::optional<DayNumber> lastDailyReward;
    /// The number of the last Fun Pack completed: its day, or its backup number.
    std::optional<int> lastSponsoredPlayed;
    std::optional<DayNumber> lastSponsoredHint;
    DayNumber lastAlertShown = 0;
    /// Written by earlier versions when they rebuilt the record.
    std::optional<DayOfYear> gameResetDate;

    /// From when a reward video may be offered again.
    platform::EpochSeconds nextVideo = 1000;
    /// Until when an earned ad break runs.
    platform::EpochSeconds adBreak = 1000;

    int milesEarned = 0;
    /// 0 or less when a hint can be claimed.
    int milesToNextHint = milesForFreeHint;
    /// Routes completed; never more than the journey has.
    int citiesVisited = 0;
    /// One of the journey's tiers, from 1. Never lowered.
    int frequentFlyerTier = 1;
    bool newFFPuzzles = false;
    /// The reward tickets still to be drawn; refilled by whoever finds it empty.
    std::vector<TicketKind> ticketArray;

    bool rateAppButtonPressed = false;
    bool shownRateAppPanel = false;
    /// Records from before the magazine have no flag: they show no badge, and keep none.
    std::optional<bool> viewedMagazine = false;

    int numberOfTimesAppOpened = 0;
    int numberOfPuzzlesCompleted = 0;
    /// Seconds.
    int timeSpentSolvingPuzzles = 0;

    /// The look given to a record that is older than the themes.
    void adoptThemes();

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

struct ResumePuzzle {
    /// The next regular puzzle; above `maxPuzzles` once the journey is over.
    int puzzleFileNumber = 1;

    friend bool operator==(ResumePuzzle, ResumePuzzle) = default;
};

struct GameData {
    int maxPuzzles = regularPuzzleCount;
    /// Copies of the journey's lists. `Journey` answers the same questions counting from 1.
    std::vector<int> packEndPuzzles;
    std::vector<int> bonusPackEndPuzzles;

    ResumePuzzle resumePuzzle;
    int highestPuzzleSolved = 0;
    int highestPuzzleOpened = 0;

    /// The version for which the new-version panel was last settled.
    int currentVersion = currentVersionGlobal;
    /// The version for which the hidden gift of the daily miles reward was taken.
    std::optional<int> bonusHint;
    DayNumber firstPlayDate = 0;

    DayOfYear lastStreakDay = noStreak;
    /// The solve times of the running streak, in seconds, oldest first; fewer than `streakLength`.
    std::vector<int> streakTimeArray;

    GameSettings settings;
    CoinCollection coinCollection;

    // Reached by puzzle through progressRules.h. Puzzle n of a list is its entry n - 1.
    std::vector<PuzzleProgress> savedRegularPuzzles = std::vector<PuzzleProgress>(1);
    PuzzleProgress dailyPuzzle;
    PuzzleProgress sponsoredPuzzle;
    std::vector<PuzzleProgress> bonusPuzzle = std::vector<PuzzleProgress>(bonusPuzzleCount);
    std::vector<PuzzleProgress> inflightPuzzle = std::vector<PuzzleProgress>(inflightPuzzleCount);

    bool isJourneyOver() const { return resumePuzzle.puzzleFileNumber > maxPuzzles; }

    friend bool operator==(const GameData&, const GameData&) = default;
};

} // namespace roamly::state
