/*
 * Solves regular puzzles for the first time and follows what comes between one and the next:
 * miles, arrival, postcard, rating, tier, ad and the end of the journey. Helpers find a leg with
 * the wanted property and prepare the record; solveLeg() starts the game there and finishes the
 * puzzle, and the test watches the panels from then on. The journey data belongs to the running
 * game, so a test that looks up a puzzle number first has to launch before it solves.
 */
#include "play/support/solver.h"
#include "play/support/timetable.h"
#include "rewards/leg.h"
#include "state/text.h"

#include <fmt/core.h>

namespace roamly::play {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class FirstSolve : public testing::Test {
protected:
    const state::Journey& journey() { return player.game().journey; }

    void solveLeg(int puzzle, const Player::Change& change = {})
    {
        player.launchAt(puzzle, change);
        player.finish({PuzzleKind::regular, puzzle});
    }

    // The change is returned, not applied: it reads the tier table when it is run, so it can be
    // made before the game is up. For tier 3 it stores tier 2 and one mile less than tier 3 asks,
    // so that a leg of a mile or more crosses the line.
    Player::Change oneMileShortOfTier(int tier)
    {
        return [this, tier](GameData& gameData) {
            gameData.settings.frequentFlyerTier = tier - 1;
            gameData.settings.milesEarned = journey().tier(tier).milage - 1;
        };
    }

    /// The first puzzle in mid-route that fits.
    int findLeg(const std::function<bool(int)>& fits)
    {
        player.launch();
        // Starting at 2 means that the first puzzle is never chosen. Nothing bounds the search, so
        // fits has to accept some leg that is not an arrival.
        int puzzle = 2;
        while (!fits(puzzle) || rewards::legOf(journey(), puzzle).isArrival())
            ++puzzle;
        return puzzle;
    }

    /// In a store build, where analytics events are logged.
    int solveRateableLeg(const Player::Change& change = {})
    {
        player.options.build.store = state::Store::google;
        const int puzzle = findLeg([this](int number) {
            return state::loadPuzzleFile(player.game().platform.files,
                                         {PuzzleKind::regular, number})
                .orThrow()
                .ratePuzzle;
        });
        solveLeg(puzzle, [this, &change](GameData& gameData) {
            gameData.settings.ratePuzzleOn = true;
            // Keeps the banner about ads away.
            gameData.settings.adBreak = player.game().now() + 3600;
            // Applied last, so that a test's own change wins over these settings.
            if (change)
                change(gameData);
        });
        player.wait(5s);
        return puzzle;
    }

    int findLegBeforeAd()
    {
        return findLeg([](int number) { return rewards::isInterstitialDue(number, false); });
    }

    Solver player;
};

TEST_F(FirstSolve, ARouteIsFlownToItsArrivalAndIntoTheNext)
{
    solveLeg(1);
    const state::Route route = journey().route(1);
    // Integer division drops the remainder: 1000 miles over 3 puzzles would give 333 each and 999
    // for the route. The total expected below is therefore this value times the number of puzzles,
    // not the distance.
    const int legMiles = route.travelDistance / route.puzzlesInPack;
    // The prefix matches times from 0:00 to 0:09.
    EXPECT_THAT(player.texts(), Contains(StartsWith("You finished puzzle 1 in 0:0")));
    player.wait(1900ms);
    player.wait(2200ms);
    EXPECT_TRUE(player.sees(state::addCommas(legMiles)));
    EXPECT_TRUE(player.sees(state::addCommas(route.travelDistance - 10 - legMiles) + " Miles"));
    EXPECT_TRUE(player.sees("left to " + route.endCity));
    EXPECT_TRUE(player.sees(state::addCommas(7500 - legMiles))) << "the status bar follows";

    for (int puzzle = 2; puzzle <= route.puzzlesInPack; ++puzzle) {
        ASSERT_TRUE(player.reachesPuzzle(puzzle));
        player.finish();
    }
    player.wait(3200ms);
    EXPECT_TRUE(player.sees("You've arrived!"));
    player.wait(4s);
    EXPECT_TRUE(player.sees("New Destination!"));
    EXPECT_TRUE(player.sees(journey().route(2).endCity));

    player.wait(20s);
    player.doubleTap("destinationOnwardButton.png");
    ASSERT_TRUE(player.reachesPuzzle(route.puzzlesInPack + 1));

    const GameData saved = player.record();
    // The backup has to agree with the record on the next puzzle, the miles, the miles left to a
    // hint and the cities.
    const state::BackupData backup = player.backup();
    const std::tuple expected{route.puzzlesInPack + 1, legMiles * route.puzzlesInPack,
                              7500 - legMiles * route.puzzlesInPack, 1};
    EXPECT_EQ(std::tuple(saved.resumePuzzle.puzzleFileNumber, saved.settings.milesEarned,
                         saved.settings.milesToNextHint, saved.settings.citiesVisited),
              expected);
    EXPECT_EQ(std::tuple(backup.puzzleFileNumber, backup.milesEarned, backup.milesToNextHint,
                         backup.citiesVisited),
              expected);
}

TEST_F(FirstSolve, TheArrivalKeepsItsTimetable)
{
    player.launch();
    const int arrival = journey().lastPuzzleOfRoute(1);
    // At 930 ms seven of the ten steps have been counted, one before the clock starts and six
    // since. A leg of 345 miles would then show 2415 / 10 = 241, as the fraction is dropped.
    const int legMiles = rewards::legOf(journey(), arrival).milesPerPuzzle();
    solveLeg(arrival);

    // The first of the ten steps of the count sounded as the panel came to rest.
    const Moment moments[] = {
        {930ms, state::addCommas(legMiles * 7 / 10), std::vector<std::string>(6, "shortBing")},
        {1450ms, state::addCommas(legMiles), {"shortBing", "shortBing", "taDa", "shortBing"}},
        {2150ms, "answerStar.png", {"fairyChimes"}},
        {2500ms, "You've arrived!", {}},
        {4300ms, "postCardLondon.jpg", {}},
        {4700ms, "postCardDropShadow.png", {"taDa"}},
        {6500ms, "newDestinationStar.png", {}},
        {7100ms, "New Destination!", {"softTap"}},
        {8450ms, "destinationOnwardButton.png", {"paperSliding"}},
    };
    watchShow(player, moments);
}

TEST_F(FirstSolve, TheArrivalPostcardIsShared)
{
    player.launch();
    solveLeg(journey().lastPuzzleOfRoute(2));
    player.wait(9s);
    player.doubleTap("destinationShareButton.png");
    player.wait(1s);
    EXPECT_EQ(player.count("Share"), 1);

    player.doubleTap("Share");
    player.wait(300ms);
    EXPECT_THAT(player.takeEventNames("share"), ElementsAre("gfx/misc/greetingsFromNewYork.jpg"));
    EXPECT_FALSE(player.sees("Share"));
}

TEST_F(FirstSolve, QuittingInMidShowLosesNothingAndGrantsNothingTwice)
{
    player.launch();
    const int arrival = journey().lastPuzzleOfRoute(1);
    const int miles = rewards::legOf(journey(), arrival).milesPerPuzzle();
    solveLeg(arrival);
    // Launching again cuts off the arrival show right after the solve, when the record must
    // already point to the next puzzle. Solving the same puzzle once more then adds neither miles
    // nor a city.
    player.launch();
    EXPECT_EQ(player.record().resumePuzzle.puzzleFileNumber, arrival + 1);

    player.finish({PuzzleKind::regular, arrival});
    EXPECT_EQ(player.record().settings.milesEarned, miles);
    EXPECT_EQ(player.record().settings.citiesVisited, 1);
}

TEST_F(FirstSolve, ARatingIsLoggedOnceAndLeadsOn)
{
    const int puzzle = solveRateableLeg();
    player.tap("whatsThisButton.png");
    const Point fifthStar = player.find("blueStarBlank.png")->box.centre();
    player.tapAt(fifthStar);
    // The stars stand in a row and x = 0 is the middle of the stage, so this tap moves the choice
    // from the fifth star to the third, the rating expected below.
    player.tapAt({0, fifthStar.y});
    player.wait(20s);

    // Discards what was logged so far, so that the events read later come after the button.
    player.takeEvents("analytics");
    player.doubleTap("rateItButton.png");
    ASSERT_TRUE(player.reachesPuzzle(puzzle + 1));
    driver::Events events = player.takeEvents("analytics");
    std::erase_if(events, [](const auto& event) { return event.name != "Rated Puzzle"; });
    ASSERT_EQ(events.size(), 1U);
    // Puzzle 12 would be logged as 12 | 3.
    EXPECT_EQ(events[0].parameters["puzzleRating"], fmt::format("{} | 3", puzzle));
}

TEST_F(FirstSolve, NoRatingIsLoggedWithoutAStarOrAfterNoThanks)
{
    // The first pass sends the rating with no star chosen; the second chooses a star and then
    // declines. Both must lead on to the next puzzle without logging a rating.
    for (const bool declines : {false, true}) {
        const int puzzle = solveRateableLeg();
        if (declines)
            player.tap("blueStarBlank.png");
        player.tap(declines ? "noThanksButton.png" : "rateItButton.png");
        ASSERT_TRUE(player.reachesPuzzle(puzzle + 1));
        EXPECT_THAT(player.takeEventNames("analytics"), testing::Not(Contains("Rated Puzzle")));
    }
}

TEST_F(FirstSolve, ATierReachedBeforeARatingIsStoredButNotCelebrated)
{
    // The tier is saved but newFFPuzzles stays false, and the celebration must not turn up late in
    // the next puzzle either.
    const int puzzle = solveRateableLeg(oneMileShortOfTier(2));
    player.wait(10s);
    EXPECT_FALSE(player.sees("continueOnwardButton.png"));
    EXPECT_EQ(player.record().settings.frequentFlyerTier, 2);
    EXPECT_FALSE(player.record().settings.newFFPuzzles);

    player.tap("noThanksButton.png");
    ASSERT_TRUE(player.reachesPuzzle(puzzle + 1));
    EXPECT_FALSE(player.sees("continueOnwardButton.png"));
}

TEST_F(FirstSolve, AnInterstitialComesBeforeTheNextPuzzle)
{
    const int puzzle = findLegBeforeAd();
    solveLeg(puzzle);
    player.closeHouseAd();
    EXPECT_TRUE(player.reachesPuzzle(puzzle + 1));
}

TEST_F(FirstSolve, ANewTierIsCelebratedBeforeItsOneInterstitial)
{
    const int puzzle = findLegBeforeAd();
    solveLeg(puzzle, oneMileShortOfTier(3));
    player.wait(5s);
    EXPECT_TRUE(player.sees("ffTier3.png"));
    EXPECT_FALSE(player.sees("ffTier2.png"));

    ASSERT_TRUE(player.waitFor("blueCircle.png"));
    player.wait(450ms);
    player.wait(1s);
    EXPECT_EQ(player.record().settings.frequentFlyerTier, 3);
    EXPECT_TRUE(player.record().settings.newFFPuzzles);

    player.tap("statusShareButton.png");
    player.wait(1s);
    player.tap("Done");
    player.wait(1s);
    EXPECT_THAT(player.takeEvents("share"), IsEmpty());

    player.doubleTap("continueOnwardButton.png");
    player.wait(15s);
    // The double tap must not bring two ads, and the one that comes is closed before the next
    // puzzle.
    ASSERT_EQ(player.count("closeButton2.png"), 1);
    player.tap("closeButton2.png");
    EXPECT_TRUE(player.reachesPuzzle(puzzle + 1));
}

TEST_F(FirstSolve, TheLastPuzzleEndsTheJourney)
{
    solveLeg(state::regularPuzzleCount, [this](GameData& gameData) {
        // With the highest tier already held, no tier panel comes between the arrival and the
        // final panel.
        gameData.settings.frequentFlyerTier = journey().tierCount();
    });
    player.wait(8s);
    EXPECT_FALSE(player.sees("New Destination!"));
    EXPECT_TRUE(player.sees("Current Max"));
    player.wait(1s);
    // Empties the sounds so far, so that the exact pair expected below would also betray a final
    // panel that opened twice.
    player.takeEvents("sound");
    player.doubleTap("destinationOnwardButton.png");
    player.wait(700ms);
    EXPECT_FALSE(player.sees("Puzzle Packs"));
    player.wait(2s);
    EXPECT_EQ(player.count("finalPanel.png"), 1);
    EXPECT_THAT(player.takeEventNames("sound"),
                testing::UnorderedElementsAre("audio/taDa.wav", "audio/successSound.wav"));
    EXPECT_EQ(player.record().settings.citiesVisited, journey().routeCount());

    player.tap("adButton_qngl.png");
    EXPECT_EQ(player.takeEvents("storePage").size(), 1U);
    player.tap("Daily Puzzles");
    EXPECT_EQ(player.scene(), SceneName::startScene);
}

TEST_F(FirstSolve, ATierReachedOnTheLastPuzzleComesBeforeTheEnd)
{
    solveLeg(state::regularPuzzleCount, oneMileShortOfTier(5));
    player.wait(9s);
    player.doubleTap("destinationOnwardButton.png");
    player.wait(2s);
    // The tier panel comes first, and its own button leads on to the final panel.
    EXPECT_EQ(player.count("continueOnwardButton.png"), 1);

    player.doubleTap("continueOnwardButton.png");
    player.wait(3s);
    EXPECT_EQ(player.count("finalPanel.png"), 1);
    player.tap("Bonus Puzzles");
    EXPECT_EQ(player.scene(), SceneName::tierMenu);
}

} // namespace
} // namespace roamly::play
