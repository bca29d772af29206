/*
 * Traces saved progress through its life: openPuzzle creates or resets a record, progressOf hands
 * out a reference for editing, and clearProgress ends it. The kinds differ in what survives, since
 * regular puzzles keep separate entries, daily and sponsored ones only that of the puzzle opened
 * last, and bonus ones their best time. A further test maps puzzle ids to file paths.
 */
#include "state/progressRules.h"

#include <gtest/gtest.h>

namespace roamly::state {
namespace {

constexpr DayNumber today = 240305;

TEST(Progress, ARegularPuzzleHasAnEntryFromOpeningToCompletion)
{
    GameData gameData;
    const PuzzleId forty{PuzzleKind::regular, 40};
    EXPECT_TRUE(isFirstOpening(gameData, forty));
    openPuzzle(gameData, forty, today);
    // The comparison below expects no saved hints, so this one must be gone by then.
    progressOf(gameData, forty).savedHints.emplace_back();
    progressOf(gameData, forty).addAnswers({"MOON"}, 12);
    openPuzzle(gameData, {PuzzleKind::regular, 12}, today);

    EXPECT_FALSE(isFirstOpening(gameData, forty));
    // Opening the earlier puzzle 12 doesn't move the resume point back from 40.
    EXPECT_EQ(gameData.resumePuzzle.puzzleFileNumber, 40);
    EXPECT_EQ(progressOf(gameData, forty),
              (PuzzleProgress{.puzzleNumber = 40, .savedAnswers = {"MOON"}, .savedTime = 12}));

    clearProgress(gameData, forty);
    // The size is asserted because back() on an empty list is undefined. Only 40 and 12 were
    // opened, so the second remaining entry was there without this test opening it.
    ASSERT_EQ(gameData.savedRegularPuzzles.size(), 2U);
    EXPECT_EQ(gameData.savedRegularPuzzles.back().puzzleNumber, 12);
}

TEST(Progress, APuzzleOfTheDayKeepsOnlyItsOwnProgress)
{
    struct Case {
        PuzzleKind kind;
        int playedFirst;
        int openedNext;
        bool kept;
    };
    using enum PuzzleKind;
    // Progress is kept only when the number is the same, whether that is a day or a number like
    // 57. Any change between the two empties the record.
    for (const auto& [kind, playedFirst, openedNext, kept] :
         {Case{daily, today, today, true}, Case{daily, 57, 57, true},
          Case{daily, today - 1, today, false}, Case{daily, 57, today, false},
          Case{daily, today, 57, false}, Case{sponsored, 57, 57, true},
          Case{sponsored, 57, today, false}}) {
        GameData gameData;
        openPuzzle(gameData, {kind, playedFirst}, today);
        progressOf(gameData, {kind, playedFirst}).addAnswers({"SUN"}, 30);
        openPuzzle(gameData, {kind, openedNext}, today);
        EXPECT_EQ(progressOf(gameData, {kind, openedNext}).savedAnswers.size(), kept ? 1U : 0U)
            << playedFirst << " then " << openedNext;
    }
}

TEST(Progress, TheBestTimeOnlyImprovesAndIsAtLeastASecond)
{
    GameData gameData;
    const PuzzleId perk{PuzzleKind::bonus, 160};
    openPuzzle(gameData, perk, today);
    PuzzleProgress& progress = progressOf(gameData, perk);
    // Opening alone leaves 0.5, less than any recorded time, which marks the puzzle as opened but
    // unsolved.
    EXPECT_EQ(progress.bestTime, 0.5);
    // The previous best is returned, so the first solve has none to give. The 95 returned twice
    // shows that 120 didn't replace it.
    EXPECT_EQ(progress.recordSolveTime(95), std::nullopt);
    EXPECT_EQ(progress.recordSolveTime(120), 95);
    EXPECT_EQ(progress.recordSolveTime(0), 95);
    clearProgress(gameData, perk);
    openPuzzle(gameData, perk, today);
    // The solve in 0 seconds was raised to 1, and that best time outlives both clearing and
    // reopening.
    EXPECT_EQ(bonusProgress(gameData, 160).bestTime, 1);
    EXPECT_FALSE(hasPlaceFor(gameData, {PuzzleKind::bonus, 161}));
}

TEST(PuzzleId, KnowsWhereItsFilesLie)
{
    using enum PuzzleKind;
    using platform::FilePath;
    constexpr auto temporary = platform::Directory::temporary;
    // A regular number may be as high as 2000 and still isn't taken for a day.
    EXPECT_EQ(puzzleFilePath({regular, 2000}), FilePath("puzzles/2000.json"));
    // The sponsored kind adds a "b" to the name, which keeps it apart from a daily puzzle with the
    // same number.
    EXPECT_EQ(puzzleFilePath({sponsored, 57}), FilePath("backupPuzzles/57b.json"));
    EXPECT_EQ(puzzleFilePath({daily, today}), FilePath("240305.json", temporary));
    EXPECT_EQ(downloadedPhotoPath({sponsored, today}), FilePath("240305b.jpg", temporary));
    // A numbered daily has no downloaded photo, so there is no path at all.
    EXPECT_EQ(downloadedPhotoPath({daily, 57}), std::nullopt);
}

} // namespace
} // namespace roamly::state
