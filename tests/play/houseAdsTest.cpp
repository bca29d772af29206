// House ads, the store's free hint that they stand in for, and the new-version page.
#include "ads/adModuleOurs.h"
#include "play/support/home.h"

#include <set>

namespace roamly::play {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// Both places are tapped by position and not by name: the corner has to be tried while its close
// button is not there yet, and the offer differs from ad to ad.
constexpr Point adCorner{217, -414};
constexpr Point adOffer{0, 278};

TEST(HouseAd, HoldsTheScreenForFiveSecondsAndThenLeadsIntoTheFunPack)
{
    Player player;
    player.launchReturning();
    pressOnCard(player, playCard, "Daily Puzzles");
    // The button is looked up first and then tapped at its centre.
    const Point funPackButton = player.find("Fun Pack").value().box.centre();
    player.tapAt(funPackButton);

    // Each second the count drops by one, and each time both the corner and a button beneath the
    // ad are tried. Neither may end the ad or open a puzzle while it counts.
    for (const char* count : {"5", "4", "3", "2"}) {
        player.wait(1s);
        EXPECT_TRUE(player.sees(count));
        player.tapAt(adCorner);
        player.tap("Daily Puzzle");
    }
    // The offer itself works before the count has run out.
    player.tapAt(adOffer);
    EXPECT_EQ(player.takeEvents("storePage").size(), 1U);
    // Carries the ad past its 1. The end of the count does not close it: the scene stays until the
    // corner is tapped.
    player.wait(1400ms);
    EXPECT_FALSE(player.sees("1"));
    EXPECT_EQ(player.scene(), SceneName::startScene);

    player.tapAt(adCorner);
    EXPECT_EQ(player.scene(), SceneName::gameScene);
    EXPECT_EQ(player.game().variables.puzzle(), (PuzzleId{PuzzleKind::sponsored, 75}));
    // One more than the 20 that a returning player starts with, as this way into the pack brings a
    // hint.
    EXPECT_EQ(player.game().hints.get(), 21);
    EXPECT_FALSE(player.sees("closeButton2.png"));
}

TEST(HouseAd, PromotesOnlyMissingGamesAndThenTheMerchandise)
{
    Player player;
    player.options.build.store = state::Store::google;
    player.launchReturning();
    Game& game = player.game();
    driver::NotingServices& device = player.driver().services();

    // The player installs whatever is advertised.
    std::set<std::string_view> advertised;
    // The loop ends when no game is left to advertise and the key is empty. Installing what the
    // store page names is what moves the choice on; a key offered twice fails the assertion, which
    // also keeps the loop from running for ever.
    while (const auto key = ads::decideWhichAdToPlay(game)) {
        ASSERT_TRUE(advertised.insert(*key).second);
        ads::gotoAppStore(game, *key);
        device.install(player.takeEventNames("storePage").at(0));
    }
    // The set is sorted, so this fixes which games were advertised and not in what order.
    EXPECT_THAT(advertised, ElementsAre("brm", "brmx", "qngl", "skg", "snk"));

    // With every game installed the ad turns to merchandise, whose offer opens a web address
    // instead of a store page.
    ads::playAd(game, ads::NextAction::none);
    player.tapAt(adOffer);
    EXPECT_THAT(player.takeEventNames("url"), ElementsAre(game.build.merchandiseAddress));
    EXPECT_THAT(player.takeEventNames("analytics"),
                ElementsAre("adShown_mugShop", "adClicked_mugShop"));

    device.setStoreAvailable(false);
    ads::gotoAppStore(game, "qngl");
    ASSERT_TRUE(player.driver().alert());
    EXPECT_EQ(player.driver().alert()->title, "Unable to Connect");
}

TEST(Store, GivesOneHintAnHourHoweverOftenOkIsTapped)
{
    Player player;
    player.launchReturning();
    pressOnCard(player, storeCard, "Store");
    player.tap("storeFreeHint.png");
    player.closeHouseAd();
    EXPECT_TRUE(player.sees("60:00"));
    // The wait is 3600 seconds from now and is kept in the backup as well.
    EXPECT_EQ(player.backup().nextVideo, player.game().now() + 3600);

    player.tap("closeButton.png");
    player.wait(1100ms);
    // The ad has been watched, but the hint is not counted until OK is tapped. Three quick taps
    // then take the 20 to 21 and no further.
    EXPECT_EQ(player.game().hints.get(), 20);
    for (int tap = 0; tap < 3; ++tap) {
        player.tap("okButton2.png");
        player.wait(100ms);
    }
    EXPECT_TRUE(player.sees("21"));

    player.launch();
    pressOnCard(player, storeCard, "Store");
    player.tap("storeFreeHint.png");
    // Long enough for an ad to finish its count, so the absent close button means that no ad was
    // started. The clock reads 59:40 to 59:49, which shows that the wait went on across the
    // launch.
    player.wait(6s);
    EXPECT_TRUE(player.sees("21"));
    EXPECT_THAT(player.texts(), Contains(testing::StartsWith("59:4")));
    EXPECT_FALSE(player.sees("closeButton2.png"));

    player.driver().clock().advance(1h);
    player.wait(1s);
    player.tap("storeFreeHint.png");
    EXPECT_TRUE(player.waitFor("closeButton2.png"));
}

TEST(Store, AHintEarnedMidPuzzleArrivesWithThePlayersReturnAndItsWaitIsKept)
{
    Player player;
    player.launchReturning([](GameData& saved) { saved.highestPuzzleOpened = 2; });
    // Takes all the hints of a returning player, so the hint button leads to the store.
    player.game().hints.remove(20);
    player.driver().open({PuzzleKind::regular, 2});
    player.wait(2s);
    player.tapAndWait("hintButton.png");
    EXPECT_TRUE(player.sees("0"));

    player.tap("storeFreeHint.png");
    player.closeHouseAd();
    const auto nextVideo = player.record().settings.nextVideo;
    player.wait(1s);
    player.tapAndWait("okButton2.png");
    player.tapAndWait("closeButton.png");
    // The hint is earned but not shown on the button yet; it arrives when the tap below takes the
    // player back to the puzzle.
    EXPECT_THAT(player.texts(), Not(Contains(EndsWith("(1)"))));

    player.tapAt({});
    player.wait(1s);
    EXPECT_THAT(player.texts(), Contains(EndsWith("(1)")));
    // Finding a word makes the puzzle save its own copy of the record, which must not put the old
    // waiting time back.
    player.dragWord(player.puzzle().answers().front());
    EXPECT_EQ(player.record().settings.nextVideo, nextVideo);
}

TEST(NewVersion, IsPresentedOnceAndATapAnywhereDismissesIt)
{
    Player player;
    player.launchReturning([](GameData& saved) { saved.currentVersion = 1100; });
    player.wait(2s);
    EXPECT_TRUE(player.sees("versionAlert1193.png"));

    // The page lies over the button, so this tap may dismiss the page but must not reach the
    // button and start the game.
    player.tapAndWait("Resume Flight");
    EXPECT_EQ(player.scene(), SceneName::startScene);
    EXPECT_FALSE(player.sees("versionAlert1193.png"));

    player.launch();
    EXPECT_FALSE(player.sees("versionAlert1193.png"));
}

} // namespace
} // namespace roamly::play
