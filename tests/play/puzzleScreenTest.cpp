/*
 * Plays puzzles on the game's own screen and checks the clock, the hints, the pause, the banners
 * and what ends up in the record. A test opens a puzzle, acts on it with taps, drags and simulated
 * time, and then reads the screen for what shows and the record for what was saved. Launching the
 * same player again stands for a restart: what was saved survives it, what was only on the screen
 * does not. A document opened without a kind becomes today's daily, which is how openToday finds
 * it again.
 */
#include "play/support/frames.h"

namespace roamly::play {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// POTS and STOP are the same four cells read in opposite directions, so one drag finds both. MAP
// runs upwards and ends on the P of STOP. BOAT comes first in the list and is the word that hints
// spell out.
constexpr const char* smallPuzzle = R"({
    "logicNumber": 1, "puzzleText": "Find 4 things",
    "puzzleAnswers": ["boat", "POTS", "STOP", "MAP"],
    "puzzleGrid": [["B","O","A","T","X"], ["S","T","O","P","X"], ["X","X","X","A","X"],
                   ["X","X","X","M","X"], ["X","X","X","X","X"]]})";

class PuzzleScreen : public testing::Test {
protected:
    PuzzleScreen() { player.launchReturning(); }

    void openToday() { player.driver().open({PuzzleKind::daily, player.game().today()}); }

    // The wait comes before the tap, so that a test can check what the press shows before any more
    // time passes.
    void useHint()
    {
        player.wait(2s);
        player.tap("hintButton.png");
    }

    Player player;
};

TEST_F(PuzzleScreen, APuzzleLeftMidwayComesBackAsItWasAfterARestart)
{
    player.openDocument(smallPuzzle);
    player.wait(65s);
    player.dragWord("POTS");
    EXPECT_TRUE(player.sees("DOUBLE WORD!!"));
    useHint();
    useHint();
    EXPECT_TRUE(player.sees("POTS & STOP"));
    player.wait(2s);
    const Rect hintLetter = player.find("hintO.png").value().box;

    player.launch();
    openToday();

    // 65 seconds are 1:05. The 6 seconds waited after the find, around the two hints, are not in
    // the time that comes back.
    EXPECT_TRUE(player.sees("1:05"));
    EXPECT_TRUE(player.sees(" Use Hint (18)"));
    EXPECT_EQ(player.count("hilite_horiz_4.png"), 2);
    EXPECT_EQ(player.find("hintO.png").value().box, hintLetter);
    useHint();
    EXPECT_TRUE(player.sees("hintA.png")) << "the same word goes on being revealed";
    // BOAT dragged from its last letter to its first counts as well, and finding it clears the
    // letters that hints had shown.
    player.dragWord("TAOB");
    EXPECT_TRUE(player.sees("BOAT"));
    EXPECT_FALSE(player.sees("hintO.png"));
}

TEST_F(PuzzleScreen, AWhollyRevealedWordCostsNoMoreHints)
{
    player.openDocument(smallPuzzle);
    for (int press = 0; press < 5; ++press)
        useHint();
    player.tap("hintButton.png");

    EXPECT_TRUE(player.sees("You've got a whole word!"));
    // BOAT has four letters, so four of the six presses cost a hint: 20 - 4 = 16.
    EXPECT_EQ(player.game().hints.get(), 16);
}

TEST_F(PuzzleScreen, TheHintButtonBeckonsAPlayerWhoFindsNothing)
{
    player.openDocument(smallPuzzle);
    // The glow may be on the screen while faded out, so its opacity decides and not its presence.
    const auto glows = [this] {
        const auto glow = player.find("buttonGlow.png");
        return glow && glow->alpha > 0.5;
    };
    player.wait(20500ms);
    EXPECT_FALSE(glows());
    player.wait(1s);
    EXPECT_TRUE(glows()) << "the first time 21 s in";

    player.dragWord("BOAT");
    EXPECT_FALSE(glows()) << "a find puts it out";
    player.wait(10s);
    EXPECT_FALSE(glows());
    player.wait(1s);
    EXPECT_TRUE(glows()) << "and then every 11 s";
}

TEST_F(PuzzleScreen, TheLastFindShowsTheFlairOrSaysThePuzzleIsComplete)
{
    for (const bool isFlairOn : {false, true}) {
        player.game().records.update(
            [&](GameData& gameData) { gameData.settings.ratePuzzleOn = isFlairOn; });
        player.openDocument(smallPuzzle);
        player.solve();
        // The message is due between 1.4 and 1.6 seconds after the last find, and the setting
        // decides which of the two appears.
        player.wait(1400ms);
        EXPECT_FALSE(player.sees("Puzzle Complete!"));
        player.wait(200ms);
        EXPECT_EQ(player.sees("Puzzle Complete!"), !isFlairOn) << isFlairOn;
        EXPECT_EQ(player.sees("flairMessage1.png"), isFlairOn) << isFlairOn;
    }
}

TEST_F(PuzzleScreen, AHintThatFindsNothingChangesNothing)
{
    player.openDocument(smallPuzzle);
    player.game().records.update([](GameData& gameData) {
        // The board has no G, N or E, so this saved hint belongs to a word that cannot be found.
        // It goes into the record before the puzzle is opened again, since that is when saved
        // hints are read.
        gameData.dailyPuzzle.savedHints = {state::SavedHint::at({}, 'G', "GONE", 1)};
    });
    openToday();

    for (int press = 0; press < 5; ++press) {
        useHint();
        EXPECT_TRUE(player.sees("No hint available"));
    }
    EXPECT_EQ(player.game().hints.get(), 20);
}

TEST_F(PuzzleScreen, APuzzleWithEveryAnswerSavedCompletesOnce)
{
    player.driver().open({PuzzleKind::regular, 1});
    player.solve();
    // Restarting right after the last find leaves every answer saved but the puzzle not yet
    // counted as solved. The next opening has to count it, and the one after that must not count
    // it again.
    player.launch();
    ASSERT_EQ(player.record().highestPuzzleSolved, 0);

    player.driver().open({PuzzleKind::regular, 1});
    player.wait(3s);
    player.launch();
    player.driver().open({PuzzleKind::regular, 1});
    player.wait(3s);

    EXPECT_EQ(player.record().highestPuzzleSolved, 1);
    EXPECT_EQ(player.record().settings.numberOfPuzzlesCompleted, 1);
}

TEST_F(PuzzleScreen, APuzzleThatCannotBePlayedLeadsHomeAndLeavesTheRecordAlone)
{
    player.options.build.store = state::Store::google;
    player.launch();
    const GameData before = player.record();

    // Neither puzzle can be shown: there is no regular puzzle 7000, and 99 is no known type. Each
    // is reported once and leaves the record as it was.
    player.driver().open({PuzzleKind::regular, 7000});
    EXPECT_EQ(player.scene(), SceneName::startScene);
    player.openDocument(R"({"logicNumber": 99})");
    EXPECT_EQ(player.scene(), SceneName::startScene);

    EXPECT_EQ(player.record(), before);
    EXPECT_THAT(player.takeEventNames("analytics"),
                ElementsAre("Missing File Crash", "Missing File Crash"));
}

TEST_F(PuzzleScreen, TheBackupDailyKeepsItsProgressToItself)
{
    player.openDocument(smallPuzzle);
    player.dragWord("BOAT");

    // The record has one place for a daily's progress, so opening another daily must not bring up
    // BOAT from the first. The date kept there is still today's.
    player.driver().open({PuzzleKind::daily, 57});

    EXPECT_THAT(player.record().dailyPuzzle.savedAnswers, IsEmpty());
    EXPECT_EQ(player.record().dailyPuzzle.savedHintDate, player.game().today());
}

TEST_F(PuzzleScreen, TheClockCountsWhileHiddenAndStopsAtAnHour)
{
    player.openDocument(smallPuzzle);
    player.tap("0:00");
    EXPECT_TRUE(player.record().settings.hideTime);
    player.wait(3599s);
    EXPECT_FALSE(player.sees("59:59"));
    player.tap("showTimerButton.png");
    EXPECT_TRUE(player.sees("59:59"));

    player.wait(10s);
    // Finding a word saves the time. 3599 + 10 seconds would be 3609, but the clock stops at 3600.
    player.dragWord("BOAT");
    EXPECT_TRUE(player.sees("1 Hour"));
    EXPECT_EQ(player.record().dailyPuzzle.savedTime, 3600);
}

TEST_F(PuzzleScreen, AHiddenClockAsksForNoFrame)
{
    player.launchReturning(
        [](GameData& gameData) { gameData.settings.backgroundNumber = state::Theme::classic; });
    player.openDocument(smallPuzzle);
    player.tap("0:00");
    // Past the refresh of the ads, which may bring a banner.
    player.wait(3s);
    // With the classic background and the clock hidden nothing on the screen moves, so no frame is
    // due. Once shown, the clock needs one a second, which makes 3 in 3 seconds.
    EXPECT_EQ(framesAskedFor(player, 5s), 0);

    player.tap("showTimerButton.png");
    player.wait(1s);
    EXPECT_EQ(framesAskedFor(player, 3s), 3);
}

TEST_F(PuzzleScreen, AFreeHintThatIsReadyAsksForNoFrame)
{
    player.launchReturning(
        [](GameData& gameData) { gameData.settings.backgroundNumber = state::Theme::classic; });
    // With no hints left, the hint button opens the store instead of spending one.
    player.game().hints.remove(player.game().hints.get());
    player.openDocument(smallPuzzle);
    player.tap("0:00");
    player.wait(3s);
    player.tapAndWait("hintButton.png");
    ASSERT_TRUE(player.sees("storeFreeHint.png"));
    EXPECT_EQ(framesAskedFor(player, 3s), 0);
}

TEST_F(PuzzleScreen, LiftingThePauseBringsInWhatWasEarnedMeanwhile)
{
    player.openDocument(smallPuzzle);
    player.tap("helpButton.png");
    player.wait(5s);
    // The record changes while the puzzle is paused. The find of BOAT saves again, and would undo
    // the 5000 if the screen still held the values from before the pause.
    player.game().records.update([](GameData& gameData) {
        gameData.settings.nextVideo = 5000;
        gameData.settings.adBreak = 1;
    });
    player.tap("closeButton.png");
    player.wait(1s);
    player.tap(pauseText);
    player.wait(1s);
    player.dragWord("BOAT");

    // Only the second after the pause was lifted counts, not the 5 under the help or the one after
    // closing it.
    EXPECT_TRUE(player.sees("0:01"));
    EXPECT_EQ(player.record().settings.nextVideo, 5000);
    EXPECT_EQ(player.record().settings.adBreak, 1000);
}

TEST_F(PuzzleScreen, TheFunPackGivesOneHintADay)
{
    player.openDocument(smallPuzzle, PuzzleKind::sponsored);
    player.wait(1s);
    EXPECT_TRUE(player.sees(" Use Hint (20)"));
    player.tap("oneHintAddedPanel.png");
    player.wait(1s);
    EXPECT_TRUE(player.sees(" Use Hint (21)"));

    player.openDocument(smallPuzzle, PuzzleKind::sponsored);
    // The second opening on the same day adds nothing, so the count stays at 20 + 1.
    EXPECT_EQ(player.game().hints.get(), 21);
    EXPECT_EQ(player.backup().lastSponsoredHint, player.game().today());
}

TEST_F(PuzzleScreen, ABannerHoldsTheClockUntilItIsAcknowledged)
{
    player.driver().open({PuzzleKind::regular, 20});
    player.wait(5s);
    EXPECT_THAT(player.texts(), Contains("0:00"));
    EXPECT_EQ(player.count("shoppingButton.png"), 1) << "only the top bar's; banner 20 has none";

    player.tap("okButton2.png");
    player.wait(2s);
    EXPECT_FALSE(player.sees("alertBanner20.png"));
    EXPECT_THAT(player.texts(), Contains("0:02"));
}

TEST_F(PuzzleScreen, ABannersStoreButtonHoldsTheClockUntilThePauseIsLifted)
{
    player.driver().open({PuzzleKind::regular, 11});
    player.wait(2s);
    EXPECT_EQ(player.count("shoppingButton.png"), 2);
    player.tap("shoppingButton.png");
    player.wait(2s);
    EXPECT_FALSE(player.sees("alertBanner11.png"));
    ASSERT_TRUE(player.sees("storePanelLabel.png"));

    // Closing the store leaves the puzzle paused, so the next 3 seconds do not count. The tap on
    // the board lifts the pause, and only then does the clock run.
    player.tap("closeButton.png");
    player.wait(3s);
    EXPECT_THAT(player.texts(), Contains("0:00"));
    player.tapAt({0, 400});
    player.wait(2s);
    EXPECT_THAT(player.texts(), Contains("0:02"));
}

} // namespace
} // namespace roamly::play
