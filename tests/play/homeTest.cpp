/*
 * Plays the home screen, and the loading screen before it, as a player would: a record is
 * prepared, the game is launched on it, and named pictures, texts or points are tapped. The checks
 * read the sightings on the screen, the current scene and the saved record. The launch callback
 * edits the record that the game starts from, while options and the server are set before the
 * launch. A second launch stands for the player's next visit, and shows whether something was
 * stored or merely hidden. Game time moves with the waits, so a panel is looked for after a wait
 * that lets it arrive or leave.
 */
#include "play/support/home.h"
#include "driver/sightings.h"
#include "play/support/frames.h"
#include "support/loopbackServer.h"

#include <gmock/gmock.h>

namespace roamly::play {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST(Home, EveryPanelOpensFromItsButtonAndClosesAgain)
{
    // A row holds the card that carries the button, the button's text, and a picture found in the
    // opened panel. The picture has to be gone again after closing, so it must be one that the
    // home screen itself does not show.
    const struct {
        const char* card;
        const char* button;
        const char* sign;
    } panels[] = {
        {playCard, "Daily Puzzles", "dailyGamesPanelLabel.png"},
        {frequentFlyerCard, "Post Cards", "postCardPanelLabel.png"},
        {frequentFlyerCard, "Coin Collection", "coinCollectionPanelLabel.png"},
        {frequentFlyerCard, "Statistics", "statsPanelLabel.png"},
        {morePuzzlesCard, "Puzzle Packs", "inflightMagazineLabel.png"},
        {storeCard, "Store", "storePanelLabel.png"},
        {storeCard, "Settings", "settingsPanelLabel.png"},
        {storeCard, "About Brannic", "aboutBrannicPanelLabel.png"},
    };
    Player player;
    player.launchReturning();
    for (const auto& [card, button, sign] : panels) {
        SCOPED_TRACE(button);
        pressOnCard(player, card, button);
        EXPECT_TRUE(player.sees(sign));

        player.tapAndWait("closeButton.png");
        EXPECT_FALSE(player.sees(sign));
        // Brings the play card back to the front. The last round relies on it too, since Resume
        // Flight, tapped after the loop, sits on that card.
        player.tapAndWait(playCard);
    }
    player.tap("Resume Flight");
    EXPECT_EQ(player.scene(), SceneName::gameScene);
}

TEST(Home, EveryOtherScreenLeadsBack)
{
    const struct {
        const char* card;
        const char* button;
        SceneName scene;
    } screens[] = {
        {playCard, "Resume Flight", SceneName::gameScene},
        {morePuzzlesCard, "Destinations", SceneName::cityMenu},
        {morePuzzlesCard, "Bonus Puzzles", SceneName::tierMenu},
    };
    Player player;
    player.launchReturning([](GameData& gameData) { gameData.highestPuzzleOpened = 1; });
    for (const auto& [card, button, scene] : screens) {
        pressOnCard(player, card, button);
        EXPECT_EQ(player.scene(), scene) << button;
        player.tapAndWait("backButton.png");
        // Stops the test here, as the next row presses a card and needs the home screen to do so.
        ASSERT_EQ(player.scene(), SceneName::startScene) << button;
    }
}

TEST(Home, BadgesPointAtWhatIsNew)
{
    Player player;
    player.launchReturning([](GameData& gameData) { gameData.settings.newFFPuzzles = true; });
    player.wait(1500ms);
    player.tapAndWait(morePuzzlesCard);
    EXPECT_TRUE(player.sees("morePuzzlesHereBadge.png"));

    player.tapAndWait("Puzzle Packs");
    EXPECT_FALSE(player.sees("morePuzzlesHereBadge.png"));
    // Launching again reads the saved record, so the badge stays away only if opening the magazine
    // was stored. The badge for new bonus levels then shows, because newFFPuzzles is still set.
    player.launch();
    player.wait(1500ms);
    EXPECT_FALSE(player.sees("morePuzzlesHereBadge.png"));
    EXPECT_TRUE(player.sees("newBonusLevelsBadge.png"));
}

TEST(Home, ARecordWithoutTheMagazineFlagShowsNoBadgeAndKeepsNone)
{
    Player player;
    // An empty flag is a third state beside true and false. With false the badge would show; with
    // no value it must not.
    player.launchReturning([](GameData& gameData) { gameData.settings.viewedMagazine.reset(); });
    player.wait(1500ms);
    player.tapAndWait(morePuzzlesCard);
    EXPECT_FALSE(player.sees("morePuzzlesHereBadge.png"));

    player.tapAndWait("Puzzle Packs");
    EXPECT_TRUE(player.sees("inflightMagazineLabel.png"));
    // Opening the magazine turns a flag that is present into true, but must not create one in a
    // record that has none.
    EXPECT_EQ(player.record().settings.viewedMagazine, std::nullopt);
}

TEST(Home, AReturnReasonIsActedOnOnce)
{
    // Pairs a reason for coming home with the picture of the panel that it brings up.
    const std::pair<state::CameFrom, const char*> reasons[] = {
        {state::CameFrom::crash, "mechanicalDifficultiesPanel.png"},
        {state::CameFrom::daily, "dailyGamesPanelLabel.png"},
        {state::CameFrom::inflightMagazine, "inflightMagazineLabel.png"},
    };
    Player player;
    player.launchReturning();
    for (const auto& [reason, sign] : reasons) {
        player.game().goHome(reason);
        player.wait(1500ms);
        EXPECT_TRUE(player.sees(sign)) << sign;
        // Enters the same scene again, this time without a reason. If the picture came back, the
        // reason from goHome would have outlived its first use.
        player.game().goTo(SceneName::startScene);
        player.wait(1500ms);
        EXPECT_FALSE(player.sees(sign)) << sign;
    }
}

TEST(Home, TheDailyPanelCountsWaitingPuzzlesAndOpensTheDailyOnce)
{
    Player player;
    support::LoopbackServer server;
    // The smallest puzzle that will do: a grid of three by three, with CAT lying along its first
    // row.
    const std::string document = R"({"logicNumber": 1, "puzzleText": "Find one pet",
        "puzzleAnswers": ["CAT"], "targetTime": 60,
        "puzzleGrid": [["C","A","T"], ["X","Y","Z"], ["Q","J","K"]]})";
    // Two puzzles wait for the same day, the second under the number with a b. Together they make
    // the 2 on the home screen's badge. The number is also the one in the daily puzzle's id below.
    server.answer("/dailypuzzles/270315.json", {document});
    server.answer("/dailypuzzles/270315b.json", {document});
    player.useServer(server);

    player.launchReturning();
    // The answers come over a real local connection, so they are awaited before game time is moved
    // on and the badge is read.
    ASSERT_TRUE(player.driver().awaitNetwork());
    player.wait(1500ms);
    EXPECT_TRUE(player.sees("dailyBadge2.png"));
    EXPECT_FALSE(player.sees("dailyBadge1.png"));
    player.tapAndWait("Daily Puzzles");
    // Inside the panel the two waiting puzzles are counted apart: one badge reading 2 outside
    // becomes two badges reading 1.
    EXPECT_EQ(player.count("dailyBadge1.png"), 2);
    player.tap("Daily Puzzle");
    EXPECT_EQ(player.game().variables.puzzle(), (PuzzleId{PuzzleKind::daily, 270315}));

    // With the daily marked as played, one of the two puzzles still waits, so the home badge falls
    // from 2 to 1.
    player.launchReturning([](GameData& gameData) { gameData.settings.lastDailyPlayed = 270315; });
    player.wait(1500ms);
    EXPECT_FALSE(player.sees("dailyBadge2.png"));
    EXPECT_TRUE(player.sees("dailyBadge1.png"));
    player.tapAndWait("Daily Puzzles");
    // The same button that opened the puzzle before now answers with the notice that it is
    // completed.
    player.tapAndWait("Daily Puzzle");
    EXPECT_TRUE(player.sees("dailyCompleted.png"));

    // Already out of view on return, since the game's time stands still while it is away.
    player.game().stage().systemEvent(platform::SystemEvent::suspend);
    player.game().stage().systemEvent(platform::SystemEvent::resume);
    EXPECT_FALSE(player.sees("Fun Pack"));
    // Nothing is tapped here, so the notice has to leave by itself.
    player.wait(2s);
    EXPECT_FALSE(player.sees("dailyCompleted.png"));
}

TEST(Home, ConsentThatIsStillDueIsAskedForOnce)
{
    Player player;
    // The country decides whether consent is due, and has to be set before the launch.
    player.options.country = "DE";
    player.launchReturning();
    player.wait(1500ms);
    EXPECT_TRUE(player.sees("privacyPanelBlank.png"));

    player.tapAndWait("closeButton.png");
    EXPECT_FALSE(player.sees("privacyPanelBlank.png"));
    // Closing the panel counts as having been asked, so the next launch must not bring it up
    // again.
    player.launch();
    EXPECT_FALSE(player.sees("privacyPanelBlank.png"));
}

TEST(Home, AfterAnUpdateTheNewsCoversTheDaysMilesWhichCoverTheConsent)
{
    Player player;
    player.options.country = "DE";
    player.launchReturning([](GameData& saved) {
        // One day before the 270315 that the other tests play on, so a daily reward is due.
        // Together with the country and the old version, this makes three panels want the screen
        // in one launch.
        saved.settings.lastDailyReward = 270314;
        saved.currentVersion = 1100;
        // The gift is taken in the version the reward is told of, so it has none to offer.
        saved.bonusHint = 1100;
    });
    player.wait(1500ms);
    std::vector<std::string> order;
    // Sightings are listed from the back to the front, so the panels are gathered in the order in
    // which they cover each other. The last one found, the news, lies on top.
    for (const engine::Sighting& object : player.driver().look()) {
        for (const char* panel :
             {"privacyPanelBlank.png", "rewardPanel.png", "versionAlert1193.png"})
            if (driver::isNamed(object, panel))
                order.emplace_back(panel);
    }
    EXPECT_THAT(order, testing::ElementsAre("privacyPanelBlank.png", "rewardPanel.png",
                                            "versionAlert1193.png"));

    const int hints = player.game().hints.get();
    player.tapAndWait("versionAlert1193.png");
    // However often this point is tapped once the news is dismissed, the number of hints must stay
    // as it was, since bonusHint says that the gift is already taken.
    for (int tap = 0; tap < 10; ++tap)
        player.tapAt({-117, -160});
    EXPECT_EQ(player.game().hints.get(), hints);
    // The record moves from 1100 to the running version, which keeps the news from being shown at
    // the next launch.
    EXPECT_EQ(player.record().currentVersion, 1193);
}

TEST(Launch, ShowsASouvenirFetchesTodaysPuzzlesAndMovesOn)
{
    Player player;
    support::LoopbackServer server;
    player.options.build.store = state::Store::google;
    player.useServer(server);
    player.launchReturning();

    player.wait(5s);
    ASSERT_TRUE(player.driver().awaitNetwork());
    EXPECT_THAT(server.requests(), Contains("/dailypuzzles/270315.json"));
    EXPECT_TRUE(player.sees("postCardLondon.jpg"));

    // Nine taps on the panel must lead to exactly two mails. The size is asserted before the first
    // mail is read, since indexing an empty list would be undefined.
    for (int tap = 0; tap < 9; ++tap)
        player.tap("loadingPanelGraphics.png");
    const auto mails = player.takeEvents("mail");
    ASSERT_EQ(mails.size(), 2U);
    EXPECT_THAT(mails[0].body, testing::HasSubstr("\ngoogle 1 2\n1.19.3 "));

    // With the 5 seconds above, the loading screen is still up after 8 seconds of waiting and has
    // to be gone 200 milliseconds later.
    player.wait(3s);
    EXPECT_EQ(player.scene(), SceneName::loadingScene);
    player.wait(200ms);
    EXPECT_EQ(player.scene(), SceneName::startScene);
}

TEST(Launch, FetchesNothingOnceBothOfTodaysPuzzlesArePlayed)
{
    Player player;
    support::LoopbackServer server;
    player.options.build.store = state::Store::google;
    player.useServer(server);
    player.launchReturning([&](GameData& gameData) {
        // The day is asked of the game itself, so it matches whatever clock the game runs on. Both
        // marks are needed: with just one, a puzzle of the day would still be left to fetch.
        gameData.settings.lastDailyPlayed = player.game().today();
        gameData.settings.lastSponsoredPlayed = player.game().today();
    });

    player.wait(5s);
    ASSERT_TRUE(player.driver().awaitNetwork());
    EXPECT_EQ(player.scene(), SceneName::loadingScene);
    // Other requests are allowed, and so is an empty list; only the path of the daily puzzles must
    // stay untouched.
    for (const std::string& request : server.requests())
        EXPECT_FALSE(request.starts_with("/dailypuzzles/")) << request;
}

TEST(Launch, ThePostcardAndThePassStandWholeAndApartOnEveryShape)
{
    for (const platform::PixelSize shape : screenShapes) {
        Player player;
        player.options.screen = shape;
        player.options.build.store = state::Store::google;
        player.launchReturning();
        player.wait(4s);
        const Rect screen = player.game().stage().visibleArea();
        // A missing picture makes value() throw, so the shape fails here and no empty box is
        // compared.
        const Rect postcard = player.find("postCardLondon.jpg").value().box;
        const Rect pass = player.find("halfPanel.png").value().box;
        const std::string where = testing::PrintToString(shape);
        EXPECT_TRUE(screen.encloses(postcard)) << where;
        EXPECT_TRUE(screen.encloses(pass)) << where;
        // The pass's picture has a clear edge of its own above its card.
        EXPECT_LE(postcard.bottom(), pass.top) << where;

        // A phone has room for the postcard at its full size, and shows it where it always was.
        const double fullWidth = 0.79 * 1.07 * screen.width;
        // The full width is 0.79 * 1.07, or about 0.845, of the visible width: a screen 640 wide
        // would give about 541. A lower screen must shrink the postcard to keep it clear of the
        // pass. Positions count downwards from the middle, hence the negative centre of the upper
        // picture.
        if (screen.height > 1100) {
            EXPECT_NEAR(postcard.width, fullWidth, 0.01) << where;
            EXPECT_NEAR(postcard.centre().y, -286, 0.01) << where;
            EXPECT_NEAR(pass.centre().y, 228, 0.01) << where;
        } else {
            EXPECT_LT(postcard.width, fullWidth) << where;
        }
    }
}

TEST(HomeCards, ASecondTapInTheSameFrameLeavesNoCardBuried)
{
    Player player;
    player.launchReturning();
    player.wait(2s);
    // Taken once the cards have come to rest, as the place to which the play card must return.
    const Rect raised = player.find("playPanelLabel.png").value().box;

    player.tapAt({0, -400}); // The logo, which lowers every card.
    // Follows the tap on the logo without a wait, so the cards have been told to go down but have
    // not moved yet. This tap must bring them all up again, the play card included.
    player.tap(morePuzzlesCard);
    player.wait(1s);
    EXPECT_EQ(player.find("playPanelLabel.png").value().box, raised);
}

TEST(Home, AStillHomeScreenAsksForNoFrameWhileItsCoveredBadgePulses)
{
    Player player;
    player.launchReturning([](GameData& gameData) {
        gameData.settings.backgroundNumber = state::Theme::classic;
        // Keeps the badge present, so there is something that pulses behind the cards.
        gameData.settings.viewedMagazine = false;
    });
    player.wait(5s);
    ASSERT_TRUE(player.sees("morePuzzlesHereBadge.png"));
    // The badge counts as seen although a card covers it, yet its pulse must not ask for a single
    // frame in 7 seconds. Once its card is raised, more than 40 frames in 4 seconds show that the
    // pulse goes on.
    EXPECT_EQ(framesAskedFor(player, 7s), 0);

    player.tapAndWait(morePuzzlesCard);
    EXPECT_GT(framesAskedFor(player, 4s), 40);
}

TEST(Home, AtTheLeastParticlesAStillHomeScreenDrawsOnlyWhileAParticleCouldBeSeen)
{
    constexpr Milliseconds watchTime = 15s;
    for (const auto theme :
         {state::Theme::winter, state::Theme::spring, state::Theme::summer, state::Theme::autumn}) {
        SCOPED_TRACE(static_cast<int>(theme));
        Player player;
        // Small, since every frame is compared.
        player.options.screen = platform::PixelSize{270, 480};
        player.launchReturning([theme](GameData& gameData) {
            gameData.settings.backgroundNumber = theme;
            // Zero is the least setting, yet it still leaves two particles drifting.
            gameData.settings.backgroundParticles = 0;
            // Leaves out the magazine badge, whose pulse would ask for frames of its own.
            gameData.settings.viewedMagazine = true;
        });
        player.wait(2s);
        const FrameWatch watch = watchFrames(player, watchTime, 250ms);
        // The two checks pull against each other. No change in the picture may go undrawn, yet
        // fewer than 125 frames (2 s / 16 ms) may be drawn without a change, in a watch long
        // enough for some 937.
        EXPECT_THAT(watch.missedChanges, IsEmpty());
        // Each of the two lone particles spends much of its life off the screen or behind the
        // cards, where it used to cost every frame. One in view but slow may leave a frame as it
        // was.
        EXPECT_LT(watch.unchangedFrames, 2s / 16ms);
    }
}

} // namespace
} // namespace roamly::play
