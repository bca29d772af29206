// How replays, Fun Packs, bonus puzzles and inflight puzzles end.
#include "ads/adModuleOurs.h"
#include "play/support/solver.h"
#include "play/support/timetable.h"

namespace roamly::play {
namespace {

// The fixture does not launch the game. Each test does so through launchAt, with the puzzle number
// and record it needs, and options such as the store are set before that.
class Endings : public testing::Test {
protected:
    // The number is 1 each time, so a second call in the same test repeats a puzzle already
    // solved.
    void finishFunPack() { player.finish({PuzzleKind::sponsored, 1}); }

    /// Watches a show that keeps the puzzle screen to its end and then gives way to a menu.
    void watchShowLeadBackTo(std::span<const Moment> moments, SceneName menu)
    {
        watchShow(player, moments);
        EXPECT_EQ(player.scene(), SceneName::gameScene);
        // The last moment watched has to lie less than 220 ms before the change: after one at 4890
        // ms the puzzle screen is still up, and the menu has to be there by 5110 ms.
        player.wait(220ms);
        EXPECT_EQ(player.scene(), menu);
    }

    Solver player;
};

TEST_F(Endings, AReplayEarnsNothingAndLeadsOnThroughAnInterstitial)
{
    // With 9 as the puzzle to go on with, finishing 2 is a replay. It leads to 3 and then 4, while
    // the record stays at 9 and gains no miles.
    player.launchAt(9);
    player.finish({PuzzleKind::regular, 2});
    player.wait(1s);
    player.closeHouseAd();
    ASSERT_TRUE(player.reachesPuzzle(3));

    // With ads off the next puzzle has to come by itself, so no ad is closed after this finish.
    player.game().variables.noAdsGlobal = true;
    player.finish();
    ASSERT_TRUE(player.reachesPuzzle(4));
    EXPECT_EQ(player.record().settings.milesEarned, 0);
    EXPECT_EQ(player.record().resumePuzzle.puzzleFileNumber, 9);
}

TEST_F(Endings, AReplayOfTheLastPuzzleEndsTheJourneyAgain)
{
    player.launchAt(state::regularPuzzleCount + 1);
    player.finish({PuzzleKind::regular, state::regularPuzzleCount});
    ASSERT_TRUE(player.waitFor("finalPanel.png"));

    // Its buttons wake only as they fade in, well after the panel has opened.
    constexpr Point packs{0, 328};
    player.wait(1s);
    player.tapAt(packs);
    player.wait(1s);
    EXPECT_EQ(player.scene(), SceneName::gameScene);
    ASSERT_TRUE(player.sees("Puzzle Packs"));
    // The first tap only brought up the label within the same scene. This one, at the same point,
    // opens the packs.
    player.tapAt(packs);
    EXPECT_TRUE(player.waitFor("inflightMagazineLabel.png"));
}

TEST_F(Endings, TheJourneysEndOffersMerchandiseToWhoeverHasTheGameItWouldPromote)
{
    player.options.build.store = state::Store::google;
    player.launchAt(state::regularPuzzleCount + 1);
    // Asking for the store page makes the game name the other app in an event, and that name is
    // what gets installed, so the test needs no identifier of its own.
    ads::gotoAppStore(player.game(), "qngl");
    player.driver().services().install(player.takeEventNames("storePage").at(0));

    player.finish({PuzzleKind::regular, state::regularPuzzleCount});
    ASSERT_TRUE(player.waitFor("finalPanelText02.png"));
    player.wait(1s);
    player.tap("adButton_mgs.png");
    EXPECT_THAT(player.takeEventNames("url"),
                testing::ElementsAre(player.game().build.merchandiseAddress));
}

TEST_F(Endings, ACloseButtonLeadsOnWhenAnAdNeverHandsBack)
{
    const auto loseTheAdAndClose = [this] {
        ASSERT_TRUE(player.waitFor("closeButton2.png"));
        // Emptying the overlay takes the ad away without its reporting that it closed, which
        // leaves it to the close button to lead on.
        player.game().stage().overlay().removeChildren();
        player.wait(1s);
        player.tap("closeButton.png");
    };
    player.launchAt(16);
    player.finish({PuzzleKind::regular, 16});
    loseTheAdAndClose();
    EXPECT_TRUE(player.reachesPuzzle(17));

    player.finish({PuzzleKind::bonus, 3});
    loseTheAdAndClose();
    EXPECT_TRUE(player.reaches(SceneName::perkMenu));
}

TEST_F(Endings, AFunPackPaysItsMilesOnce)
{
    player.launchAt(9, [](GameData& gameData) { gameData.settings.milesToNextHint = 300; });
    finishFunPack();
    player.wait(2200ms);
    EXPECT_TRUE(player.sees("fiveHundredMiles.png"));
    ASSERT_TRUE(player.reaches(SceneName::startScene));

    finishFunPack();
    EXPECT_TRUE(player.sees("congratulationsPanel8B.png") ||
                player.sees("congratulationsPanel8A.png"));
    ASSERT_TRUE(player.reaches(SceneName::startScene));
    EXPECT_EQ(player.record().settings.milesEarned, 500);
    // 300 - 500 = -200: the count may go below zero, and a second payment would have made it -700.
    EXPECT_EQ(player.record().settings.milesToNextHint, -200);
    EXPECT_EQ(player.backup().milesEarned, 500);
}

TEST_F(Endings, AFunPacksNewTierIsSavedBeforeItIsShown)
{
    player.launchAt(9, [this](GameData& gameData) {
        // Exactly 500 short of tier 2, so the miles of one Fun Pack just reach it.
        gameData.settings.milesEarned = player.game().journey.tier(2).milage - 500;
    });
    finishFunPack();
    // Read before the show has run, so a player who quits during it still keeps the tier.
    EXPECT_EQ(player.record().settings.frequentFlyerTier, 2);
    EXPECT_TRUE(player.record().settings.newFFPuzzles);

    const Moment moments[] = {
        {800ms, "0:01", {"successSound"}},
        {1300ms, "fiveHundredMiles.png", {"taDa"}},
        {4300ms, "pickAnotherPuzzleButton.png", {}},
        {5450ms, "ffTier2.png", {"taDa", "successSound"}},
    };
    watchShow(player, moments);
    player.wait(1s);
    player.tap("pickAnotherPuzzleButton.png");
    EXPECT_EQ(player.scene(), SceneName::startScene);
}

TEST_F(Endings, EveryThirdBonusPuzzleLeadsBackThroughAnInterstitial)
{
    player.launchAt(9, [](GameData& gameData) {
        gameData.settings.frequentFlyerTier = 3;
        // Entry 2 is puzzle 3, as the array counts from zero. Its 600 seconds are the 10:00
        // expected below.
        gameData.bonusPuzzle[2].bestTime = 600;
    });
    player.finish({PuzzleKind::bonus, 4});
    EXPECT_FALSE(player.sees("Your best previous time:"));
    const Moment firstSolve[] = {
        {800ms, "ffTier3.png", {"successSound"}},
        {4890ms, "ffTier3.png", {}},
    };
    watchShowLeadBackTo(firstSolve, SceneName::perkMenu);
    EXPECT_EQ(player.game().variables.tierNumberGlobal, 3);

    // 3 is a multiple of three and 4 is not, so this solve has an ad to close before the menu
    // comes.
    player.finish({PuzzleKind::bonus, 3});
    player.wait(2s);
    EXPECT_TRUE(player.sees("10:00")) << "the best before this solve";
    EXPECT_LT(player.record().bonusPuzzle[2].bestTime, 600);
    player.closeHouseAd();
    EXPECT_TRUE(player.reaches(SceneName::perkMenu));
}

TEST_F(Endings, AnInflightPuzzleLeadsBackToItsPack)
{
    // Entry 11 is puzzle 12, and 125 seconds read as 2:05.
    player.launchAt(9, [](GameData& gameData) { gameData.inflightPuzzle[11].bestTime = 125; });
    player.finish({PuzzleKind::inflight, 12});
    const Moment moments[] = {
        {800ms, "Your best previous time:", {"successSound"}},
        {1500ms, "2:05", {"successSound"}},
        {5390ms, "2:05", {}},
    };
    watchShowLeadBackTo(moments, SceneName::inflightPuzzleMenu);
    EXPECT_EQ(player.game().variables.puzzlePackLocationNumber,
              player.game().journey.determinePuzzlePackLocationNumber(12));
}

} // namespace
} // namespace roamly::play
