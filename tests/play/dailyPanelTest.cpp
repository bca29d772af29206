/*
 * Solves a small daily puzzle in a simulated game and follows the panel that comes after it, with
 * its coins, miles, streak, hints, ticket, tier, help pages and way out. A test launches with a
 * prepared record and calls solveDaily(), which returns when the panel is at rest; awaitButtons()
 * or a timetable then takes it through the show. Rewards are checked in the record as well as on
 * screen, because they are stored before the show has played them out.
 */
#include "play/support/coverage.h"
#include "play/support/tickets.h"
#include "play/support/timetable.h"

#include <cmath>
#include <ranges>

namespace roamly::play {
namespace {

using testing::ElementsAre;

/// A quick solve of it earns 8 coins.
constexpr const char* dailyPuzzle = R"({
    "logicNumber": 1, "targetTime": 180, "puzzleText": "Find the gate",
    "puzzleGrid": [["G","A","T","E"], ["X","Q","Z","K"], ["V","W","J","X"], ["Q","Z","K","V"]],
    "puzzleAnswers": ["GATE"]
})";

constexpr const char* returnButton = "returnToMenuButton.png";
constexpr std::pair<const char*, const char*> helpPages[] = {
    {"questionMarkButton.png", "instantRewardHelp.png"},
    {"questionMarkButton2.png", "coinHelp.png"}};
constexpr const char* shareButton = "timeShareButton.png";

class DailyPanel : public testing::Test {
protected:
    /// Ends as the panel comes to rest, the moment from which its show counts.
    void solveDaily(Milliseconds solveTime = 65s)
    {
        player.openDocument(dailyPuzzle);
        player.wait(solveTime);
        player.solve();
        // The panel is at rest once its logo is centred on x = 0. A failed ASSERT leaves just this
        // helper, not the test that called it.
        ASSERT_TRUE(player.waitUntil([&] {
            const auto logo = player.find("dailyStreakLogo.png");
            return logo && std::abs(logo->box.centre().x) < 0.01;
        }));
    }

    void awaitButtons()
    {
        ASSERT_TRUE(player.waitFor(returnButton));
        player.wait(1s);
    }

    void sleepUntilTomorrow()
    {
        player.driver().clock().advance(24h);
        player.launch();
    }

    // Makes today's solve the seventh day: six times are stored and the last streak day is
    // yesterday. Of the times, 3600 and 4000 reach a full hour and 3599 just misses it, which the
    // timetable test relies on when it counts the hours.
    void giveSixDayStreak(GameData& gameData)
    {
        gameData.lastStreakDay = player.game().localTime().dayOfYear - 1;
        gameData.streakTimeArray = {65, 3600, 754, 9, 3599, 4000};
    }

    // One mile below the threshold, so the 500 miles of a daily solve are sure to cross it.
    void stopShortOfTierTwo(GameData& gameData)
    {
        gameData.settings.milesEarned = player.game().journey.tier(2).milage - 1;
    }

    Player player;
};

TEST_F(DailyPanel, SevenDaysBringCoinsAHintAndATicket)
{
    player.launchReturning();
    for (int day = 1; day <= 6; ++day) {
        solveDaily();
        // At 8 coins a day the total is 40 after day five and 48 after day six, and the sixth
        // brings the reward and the hint. On the other days the wait runs its full 12 s to show
        // that nothing comes.
        EXPECT_EQ(player.waitFor("coinCollectionReward.png", 12s), day == 6) << "day " << day;
        awaitButtons();
        EXPECT_EQ(player.count("greenCheck.png"), day);
        EXPECT_EQ(player.game().hints.get(), day < 6 ? 20 : 21);
        EXPECT_EQ(player.record().settings.milesEarned, 500 * day);
        EXPECT_EQ(player.backup(), state::backupOf(player.record()));
        sleepUntilTomorrow();
    }

    solveDaily();
    // Read before the ticket appears: the streak is already cleared in the record while its panel
    // is still to come.
    const GameData record = player.record();
    EXPECT_EQ(record.coinCollection.total, 56);
    std::vector<std::string> firstKinds;
    for (const state::CoinEntry& coin : record.coinCollection.coins | std::views::take(6))
        firstKinds.push_back(coin.country);
    EXPECT_THAT(firstKinds,
                ElementsAre("England", "China", "Canada", "Australia", "India", "America"));
    EXPECT_EQ(record.lastStreakDay, state::noStreak);
    EXPECT_TRUE(record.streakTimeArray.empty());
    ASSERT_TRUE(player.waitFor("finishedStreakPanel.png"));
    playTicket(player);
    player.tap(claimLabel);
    player.wait(2s);
    EXPECT_FALSE(player.sees(claimLabel));

    sleepUntilTomorrow();
    solveDaily();
    EXPECT_THAT(player.record().streakTimeArray, ElementsAre(65));
}

TEST_F(DailyPanel, TheShowKeepsItsTimetable)
{
    player.options.screen = platform::PixelSize{540, 1170};
    player.launchReturning([&](GameData& gameData) {
        giveSixDayStreak(gameData);
        gameData.coinCollection.total = 41;
        gameData.settings.ticketArray = {state::TicketKind::scratch};
    });
    solveDaily(250s);
    // Two stored times reach an hour and two texts are expected for each; the 250 s of today's
    // solve add none.
    EXPECT_EQ(player.count("Hour +"), 2 * 2);

    // Times count from the moment solveDaily() returns.
    const Moment moments[] = {
        {900ms, "panel3Message1.png", {"successSound"}},
        {2200ms, "fiveHundredMiles.png", {"taDa"}},
        {3800ms, "countryEngland.png", {"uplinks5"}},
        {4700ms, "coinEngland.png", {"fairyChimes"}},
        {6300ms, "2", {"shortBing", "shortBing", "shortBing", "shortBing", "taDa"}},
        {7400ms, "coinInfoLabel.png", {}},
        {9400ms, "coinCollectionReward.png", {"bumBumSound", "fairyChimes"}},
        {12400ms, "questionMarkButton2.png", {"fairyChimes"}},
        {14200ms, "greenCheck.png", std::vector<std::string>(5, "shortBing")},
        {15500ms, "finishedStreakText.png", {"shortBing", "shortBing", "taDa"}},
        {16600ms, "finishedStreakPanel.png", {"fairyChimes"}},
        {17500ms, "rewardTicketPanel1.png", {}},
    };
    watchShow(player, moments);
}

TEST_F(DailyPanel, ANewTierComesOnceAndUncoversThePanelAgain)
{
    player.launchReturning([&](GameData& gameData) { stopShortOfTierTwo(gameData); });
    solveDaily();
    EXPECT_EQ(player.record().settings.frequentFlyerTier, 2);
    EXPECT_TRUE(player.record().settings.newFFPuzzles);

    ASSERT_TRUE(player.waitFor(leaveTierPanel));
    player.wait(5s);
    EXPECT_EQ(player.count(leaveTierPanel), 1);
    player.tap(leaveTierPanel);
    player.wait(1s);
    // With ads off the button leads straight to the start scene; otherwise an ad could come first,
    // as in the test of the buttons.
    player.game().variables.noAdsGlobal = true;
    player.tap(returnButton);
    EXPECT_EQ(player.scene(), SceneName::startScene);
}

TEST_F(DailyPanel, ANewTierWaitsBeneathTheStreaksTicket)
{
    player.launchReturning([&](GameData& gameData) {
        giveSixDayStreak(gameData);
        stopShortOfTierTwo(gameData);
    });
    solveDaily();
    // Both rewards fall due on one solve. The ticket goes first, and neither the tier panel nor
    // the return button may show before it is claimed.
    ASSERT_TRUE(player.waitFor("finishedStreakPanel.png"));
    player.wait(2s);
    EXPECT_FALSE(player.sees(leaveTierPanel));
    EXPECT_FALSE(player.sees(returnButton));

    playTicket(player);
    player.tap(claimLabel);
    player.wait(3s);
    EXPECT_FALSE(player.sees(claimLabel));
    EXPECT_TRUE(player.sees(leaveTierPanel));
}

TEST_F(DailyPanel, ItsButtonsHelpShareAndLeaveThroughOneAd)
{
    player.options.screen = platform::PixelSize{768, 1024};
    player.launchReturning();
    solveDaily();
    player.wait(2500ms);
    awaitButtons();

    for (const auto& [button, page] : helpPages) {
        player.tap(button);
        player.tap(button);
        player.wait(1s);
        EXPECT_EQ(player.count(page), 1);
        player.tapAt({205, -450});
        player.wait(1s);
        ASSERT_TRUE(player.sees(page)) << "the album's close button is elsewhere";
        player.tap("closeButton.png");
        player.wait(1s);
        EXPECT_FALSE(player.sees(page));
    }

    player.tap(shareButton);
    player.wait(1s);
    EXPECT_TRUE(player.sees("dailySharePanel.png"));
    player.tap("Done");
    player.wait(1s);

    // The position is kept because the second tap must land on the same place even if the button
    // has gone by then.
    const Point leave = player.find(returnButton).value().box.centre();
    player.tapAt(leave);
    player.tapAt(leave);
    ASSERT_TRUE(player.waitFor("closeButton2.png"));
    player.wait(1s);
    EXPECT_EQ(player.count("closeButton2.png"), 1);
    player.tap("closeButton2.png");
    player.wait(2s);
    EXPECT_EQ(player.scene(), SceneName::startScene);
}

TEST_F(DailyPanel, AHelpPageHidesThePanelBesideItAndClosesOnAllOfItsCross)
{
    for (const platform::PixelSize shape : screenShapes) {
        player.options.screen = shape;
        player.launchReturning();
        solveDaily();
        awaitButtons();
        const std::string where = testing::PrintToString(shape);
        const char* panel = player.sees("congratulationsPanel3A.png")
                                ? "congratulationsPanel3A.png"
                                : "congratulationsPanel3B.png";
        const Rect screen = player.game().stage().visibleArea();
        // Centred on the page's top right corner, as 10 + 536 / 2 = 278 and -43 - 923 / 2 =
        // -504.5, and cut to the visible area. Uncut, the last tap below falls at x = 278 + 35 - 2
        // = 311 and y = -504 - 35 + 2 = -537.
        const Rect spot = Rect::around({278, -504}, {70, 70}).intersection(screen);

        for (const auto& [button, page] : helpPages) {
            player.tap(button);
            player.wait(1s);
            const Rect box = player.find(page).value().box;
            EXPECT_EQ(box, Rect::around({10, -43}, {536, 923})) << where;
            // At most the panel's rim shows, which stands a unit left of the page.
            const auto showing =
                pointsShowingBeside(player, page, panel, box.top + 30, box.bottom() - 30);
            EXPECT_EQ(std::ranges::count_if(
                          showing, [&](Point point) { return std::abs(point.x - box.left) > 1.5; }),
                      0)
                << where << " " << page;

            const Rect cross = player.find("closeButton.png").value().box;
            EXPECT_TRUE(screen.encloses(cross)) << where;
            for (const Point tap : {Point{cross.left + 3, cross.centre().y}, cross.centre(),
                                    Point{cross.centre().x, cross.bottom() - 3},
                                    Point{spot.right() - 2, spot.top + 2}}) {
                // The page is open on the first pass; later passes open it again after the
                // previous tap has closed it. If that tap failed, the page still stands and the
                // button is left alone.
                if (!player.sees(page)) {
                    player.tap(button);
                    player.wait(1s);
                }
                player.tapAt({cross.left - 10, cross.centre().y});
                player.wait(1s);
                ASSERT_TRUE(player.sees(page)) << where << " beside the cross";
                player.tapAt(tap);
                player.wait(1s);
                EXPECT_FALSE(player.sees(page)) << where << " " << testing::PrintToString(tap);
            }
        }
    }
}

TEST_F(DailyPanel, QuittingInMidShowLosesNothingAndRepeatsNothing)
{
    // Today's 8 coins raise the total to 48, enough for the hint, so the restart cuts off a show
    // in which one is due.
    player.launchReturning([](GameData& gameData) { gameData.coinCollection.total = 40; });
    solveDaily();
    player.launch();
    // Gives a show that wrongly started again the time to grant its rewards twice, which the
    // totals below would reveal.
    player.wait(30s);

    const GameData record = player.record();
    EXPECT_EQ(record.settings.lastDailyPlayed, player.game().today());
    EXPECT_EQ(record.settings.milesEarned, 500);
    EXPECT_EQ(record.coinCollection.quantityOf("England"), 8);
    EXPECT_THAT(record.streakTimeArray, ElementsAre(65));
    EXPECT_EQ(player.game().hints.get(), 21);
}

} // namespace
} // namespace roamly::play
