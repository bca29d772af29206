/*
 * Opens a puzzle with prepared miles and checks what the status bar shows, pays and stores.
 */
#include "play/support/solver.h"
#include "rewards/frequentFlyerStatusPanel.h"

namespace roamly::play {
namespace {

TEST(StatusBar, PaysItsClaimOnce)
{
    Solver player;
    // The claim pays two hints and ends at 7400, so each hint moves the count by 7500: -7600 +
    // 7500 = -100 is still below zero, and another 7500 gives 7400. The double tap must not pay a
    // third.
    player.launchAt(2, [](GameData& gameData) { gameData.settings.milesToNextHint = -7600; });
    const int hints = player.game().hints.get();
    player.driver().open({PuzzleKind::regular, 2});
    player.wait(1s);

    player.doubleTap("claimHintsButton.png");
    player.wait(300ms);
    EXPECT_FALSE(player.sees("claimHintsButton.png"));
    EXPECT_TRUE(player.sees("7,400"));

    player.launch();
    EXPECT_EQ(player.game().hints.get(), hints + 2);
    EXPECT_EQ(player.record().settings.milesToNextHint, 7400);
    EXPECT_EQ(player.backup().milesToNextHint, 7400);
}

TEST(StatusBar, ANewBarShowsItsOwnBadgeAndStoresATierReachedUnnoticed)
{
    Solver player;
    player.launchAt(2);
    player.driver().open({PuzzleKind::regular, 2});
    Game& game = player.game();
    // Moves the old bar's badge to tier 2 first; otherwise its absence from the new bar would
    // prove nothing.
    rewards::updateFrequentFlyerStatusPanel(game, {true, 100, 2}, 100);
    player.wait(1500ms);
    ASSERT_TRUE(player.sees("ffTier2.png"));

    game.records.update(
        [&](GameData& gameData) { gameData.settings.milesEarned = game.journey.tier(4).milage; });
    player.driver().open({PuzzleKind::regular, 2});
    player.wait(1s);
    EXPECT_TRUE(player.sees("ffTier4.png"));
    EXPECT_FALSE(player.sees("ffTier2.png"));
    EXPECT_EQ(player.record().settings.frequentFlyerTier, 4);
    EXPECT_FALSE(player.record().settings.newFFPuzzles);
}

} // namespace
} // namespace roamly::play
