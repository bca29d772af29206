// The help pages, the notices and the banners, where a player meets them.
#include "play/support/player.h"
#include "rewards/notices/alertsModule.h"

#include <fmt/core.h>

namespace roamly::play {
namespace {

using state::Store;

/// As a player who has just reached it.
void openRegular(Player& player, int number)
{
    player.launchFlownTo(number);
    player.driver().open({PuzzleKind::regular, number});
    // Gives a greeting panel the time to arrive before the caller looks for it.
    player.wait(2100ms);
}

TEST(Notices, EveryPuzzleTypeHasItsHelpPage)
{
    // Indexed by type less one. Several types share a page: type 14 reads pages[13] and shows page
    // 7, while types 15, 17 and 19 show page 1.
    constexpr std::array pages{1,  2,  3, 4, 5, 6, 7,  8, 9,  10, 11,
                               12, 13, 7, 1, 5, 1, 18, 1, 20, 21};
    Player player;
    player.launchReturning();
    for (int type = 1; type <= 21; ++type) {
        // The panel is put on the screen directly, so no puzzle of the type has to be opened.
        player.game().foreground().add<rewards::HelpButtonPanel>(player.game(), type);
        player.wait(600ms);
        const std::string page = fmt::format("helpPanel{}.png", pages[type - 1]);
        EXPECT_TRUE(player.sees(page)) << type;

        player.tap("closeButton.png");
        player.wait(600ms);
        EXPECT_FALSE(player.sees(page));
    }
}

TEST(Notices, TheHelpButtonExplainsTheOpenPuzzle)
{
    Player player;
    openRegular(player, 1);
    player.tap("helpButton.png");
    player.wait(1100ms);
    // The expected page is worked out from the type of the puzzle that is open, so the check holds
    // whatever type puzzle 1 has.
    EXPECT_TRUE(player.sees(
        fmt::format("helpPanel{}.png", rewards::helpPageOf(player.puzzle().logicNumber))));
}

TEST(Notices, TipsAndBannersGreetTheirPuzzlesAndLeavePlayToGoOn)
{
    const struct {
        int puzzle;
        std::string art;
        const char* button;
    } greetings[] = {
        {7, "didYouKnowPanel", "Got it!"},         {38, "adjustBackgroundPanel", "Got it!"},
        {100, "puzzleOneHundredPanel", "Got it!"}, {11, "alertBanner11", "okButton2.png"},
        {20, "alertBanner20", "okButton2.png"},
    };
    for (const auto& [puzzle, art, button] : greetings) {
        SCOPED_TRACE(art);
        Player player;
        openRegular(player, puzzle);
        ASSERT_TRUE(player.sees(art + ".png"));

        player.tap(button);
        // The second tap comes while the panel is still leaving, and must neither bring it back
        // nor disturb the puzzle.
        player.tap(button);
        player.wait(1100ms);
        EXPECT_FALSE(player.sees(art + ".png"));
        // The puzzle is still paused behind the panel. This tap resumes it, and solving it proves
        // that play really goes on.
        player.tapAt({0, 400});
        player.wait(1s);
        player.solve();
        EXPECT_TRUE(player.waitUntil(
            [&, number = puzzle] { return player.record().highestPuzzleSolved == number; }));
    }
}

// The store decides both the art and the reward: 5 hints with google or with no named store, and
// none with apple.
TEST(Notices, AReviewIsRewardedOnceWhereTheStoreAllowsIt)
{
    const struct {
        Store store;
        const char* art;
        int hints;
    } stores[] = {
        {Store::google, "rateTheAppPanel01.png", 5},
        {Store::apple, "rateTheAppPanel02.png", 0},
        {Store::none, "rateTheAppPanel02.png", 5},
    };
    for (const auto& [store, art, hints] : stores) {
        SCOPED_TRACE(state::nameOf(store));
        Player player;
        player.options.build.store = store;
        openRegular(player, 51);
        const int before = player.game().hints.get();

        player.tap("Review the App");
        player.wait(1s);
        // The second press opens the store page again, hence two events, but must not earn a
        // second reward: the total becomes before + 5 and not before + 10.
        player.tap("Review the App");
        player.wait(1s);
        EXPECT_TRUE(player.sees(art));
        EXPECT_EQ(player.takeEvents("storePage").size(), 2U);

        // The puzzle screen saves its own copy of the record, which must have the mark too.
        player.tap("closeButton.png");
        player.wait(1s);
        player.tapAt({0, 400});
        player.wait(1s);
        player.solve();
        // Launches from what was saved, so the hints and the mark are read as the next visit would
        // find them.
        player.launch();
        EXPECT_EQ(player.game().hints.get(), before + hints);
        EXPECT_TRUE(player.record().settings.rateAppButtonPressed);
        EXPECT_TRUE(player.backup().rateAppButtonPressed);
    }
}

TEST(Notices, WithoutAStoreAReviewGrantsNothingAndStaysOnOffer)
{
    Player player;
    openRegular(player, 51);
    // Without a store page to open there is nothing to reward. The mark stays unset too, so the
    // player can still take up the offer later.
    player.driver().services().setStoreAvailable(false);
    const int before = player.game().hints.get();

    player.tap("Review the App");
    ASSERT_TRUE(player.driver().alert());
    EXPECT_EQ(player.driver().alert()->title, "App Store is currently unavailable");
    EXPECT_EQ(player.game().hints.get(), before);
    EXPECT_FALSE(player.record().settings.rateAppButtonPressed);
}

TEST(Notices, AMissingPuzzleIsApologisedForOnTheHomeScreen)
{
    Player player;
    player.launchReturning();
    player.wait(2s);
    // Shows that an ordinary launch brings no apology, so the one below comes from the missing
    // puzzle.
    EXPECT_FALSE(player.sees("mechanicalDifficultiesPanel.png"));

    player.driver().open({PuzzleKind::daily, 990101});
    // The time until the puzzle is given up is not fixed, so the panel is waited for and not
    // expected at a set moment.
    ASSERT_TRUE(player.waitFor("mechanicalDifficultiesPanel.png"));
    player.wait(2s);
    player.tap("okButton2.png");
    player.wait(700ms);
    EXPECT_FALSE(player.sees("mechanicalDifficultiesPanel.png"));
}

TEST(Notices, AParkedNoticeCanBeShownAgainAndAgain)
{
    Player player;
    player.launchReturning();
    // The reference is used in both rounds, so closing the notice may only move it out of view. If
    // OK removed it from the foreground, the second slideIn would act on an object that is gone.
    auto& notice = player.game().foreground().add<rewards::ParkedPanel>(
        player.game(), rewards::ParkedNotice::downloadingDailyPanel);
    for (int round = 0; round < 2; ++round) {
        notice.slideIn();
        player.wait(600ms);
        EXPECT_TRUE(player.sees("downloadingDailyPanel.png"));
        player.tap("okButton2.png");
        player.wait(700ms);
        EXPECT_FALSE(player.sees("downloadingDailyPanel.png"));
    }
}

} // namespace
} // namespace roamly::play
