/*
 * Applies opening, clearing and unlocking to a GameData that the caller owns; the only state kept
 * here is one blank entry. Bonus and inflight puzzles sit in lists indexed by number less one,
 * regular puzzles in a list that grows on demand, and the daily and sponsored puzzles have one
 * slot each that every new day reuses. openPuzzle and clearProgress find their entries through
 * progressOf or the same lists, so hasPlaceFor has to hold first.
 */
#include "state/progressRules.h"

#include "state/journey.h"

#include <algorithm>

namespace roamly::state {
namespace {

// Puzzle numbers count from 1: a list of three holds 1 to 3, and 0 or 4 is out.
bool holds(const std::vector<PuzzleProgress>& list, int number)
{
    return number >= 1 && number <= std::ssize(list);
}

const PuzzleProgress& entryOf(const std::vector<PuzzleProgress>& list, int number)
{
    // Static, because callers get a reference that has to outlive this call.
    static const PuzzleProgress neverOpened;
    return holds(list, number) ? list[number - 1] : neverOpened;
}

PuzzleProgress& regularProgress(GameData& gameData, int number)
{
    auto& started = gameData.savedRegularPuzzles;
    const auto found = std::ranges::find(started, number, &PuzzleProgress::puzzleNumber);
    if (found != started.end())
        return *found;
    // Entries stand in the order of first use, not of number, hence the search above. Growing the
    // vector may move the others, so earlier references into it can dangle.
    return started.emplace_back(PuzzleProgress{.puzzleNumber = number});
}

void claimForPuzzleOfTheDay(PuzzleProgress& progress, PuzzleId puzzle, DayNumber today)
{
    const int number = puzzle.playedNumber(today);
    // A backup Fun Pack keeps its own number, which already tells it from a download.
    const bool onBackupPuzzle = puzzle.kind == PuzzleKind::daily && puzzle.isBackup();
    // The number alone does not tell a backup Daily from a downloaded one, so the flag is compared
    // too. If the slot holds 40 and today's number is 41, the old answers go; on a second opening
    // the same day both match and play continues.
    if (progress.savedHintDate != number || progress.onBackupPuzzle != onBackupPuzzle) {
        progress.restart();
        progress.savedTime = 0;
    }
    progress.savedHintDate = number;
    progress.onBackupPuzzle = onBackupPuzzle;
}

} // namespace

bool hasPlaceFor(const GameData& gameData, PuzzleId puzzle)
{
    if (puzzle.kind == PuzzleKind::bonus)
        return holds(gameData.bonusPuzzle, puzzle.number);
    if (puzzle.kind == PuzzleKind::inflight)
        return holds(gameData.inflightPuzzle, puzzle.number);
    // A puzzle of the day needs no upper bound, as its slot does not depend on its number.
    return puzzle.number >= 1 && (puzzle.isOfTheDay() || puzzle.number <= gameData.maxPuzzles);
}

bool isFirstOpening(const GameData& gameData, PuzzleId puzzle)
{
    return puzzle.kind == PuzzleKind::regular && gameData.highestPuzzleOpened < puzzle.number;
}

bool openPuzzle(GameData& gameData, PuzzleId puzzle, DayNumber today)
{
    PuzzleProgress& progress = progressOf(gameData, puzzle);
    // Copied after progressOf, so a blank regular entry that it has just added does not count as a
    // change.
    const GameData before = gameData;
    if (puzzle.kind == PuzzleKind::regular) {
        int& resumePoint = gameData.resumePuzzle.puzzleFileNumber;
        // Replaying puzzle 7 with the resume point at 12 leaves it at 12; opening 13 moves it to
        // 13.
        resumePoint = std::max(resumePoint, puzzle.number);
        gameData.highestPuzzleOpened = std::max(gameData.highestPuzzleOpened, puzzle.number);
    } else if (puzzle.isOfTheDay()) {
        claimForPuzzleOfTheDay(progress, puzzle, today);
    } else if (!progress.wasOpened()) {
        // Only for an entry never opened, since bestTime also holds real times, which this marker
        // would overwrite.
        progress.bestTime = PuzzleProgress::opened;
    }
    return gameData != before;
}

PuzzleProgress& progressOf(GameData& gameData, PuzzleId puzzle)
{
    switch (puzzle.kind) {
    case PuzzleKind::bonus:
        // Throws std::out_of_range for a number outside the list, where bonusProgress would give
        // the blank entry.
        return gameData.bonusPuzzle.at(puzzle.number - 1);
    case PuzzleKind::inflight:
        return gameData.inflightPuzzle.at(puzzle.number - 1);
    case PuzzleKind::daily:
        return gameData.dailyPuzzle;
    case PuzzleKind::sponsored:
        return gameData.sponsoredPuzzle;
    case PuzzleKind::regular:
        break;
    }
    return regularProgress(gameData, puzzle.number);
}

const PuzzleProgress& bonusProgress(const GameData& gameData, int number)
{
    return entryOf(gameData.bonusPuzzle, number);
}

const PuzzleProgress& inflightProgress(const GameData& gameData, int number)
{
    return entryOf(gameData.inflightPuzzle, number);
}

void clearProgress(GameData& gameData, PuzzleId puzzle)
{
    // These puzzles have fixed places, so the entry is reset where it stands; a regular one is
    // removed and made afresh by the next progressOf.
    if (puzzle.kind != PuzzleKind::regular) {
        progressOf(gameData, puzzle).restart();
        return;
    }
    std::erase_if(gameData.savedRegularPuzzles, [&](const PuzzleProgress& progress) {
        return progress.puzzleNumber == puzzle.number;
    });
}

void unlockBonusPuzzles(GameData& gameData, const Journey& journey, int miles)
{
    const int tier = journey.tierReachedBy(miles);
    // With 6 bonus puzzles before the tier and a highestPerk of 3, puzzles 1 to 9 are unlocked, or
    // fewer if the list ends sooner.
    const int last = journey.lastBonusPuzzleBeforeTier(tier) + journey.tier(tier).highestPerk;
    for (int number = 1; number <= last && holds(gameData.bonusPuzzle, number); ++number) {
        PuzzleProgress& progress = gameData.bonusPuzzle[number - 1];
        if (!progress.isSolved())
            progress.bestTime = PuzzleProgress::solvedWithoutTime;
    }
}

} // namespace roamly::state
