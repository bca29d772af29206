// The tour of what a solved puzzle brings: completion panels, tickets and sharing.
#include "play/support/tickets.h"
#include "play/tour/tour.h"
#include "rewards/leg.h"

namespace roamly::play {
namespace {

using state::TicketKind;

// One answer in the top row makes for a quick solve. The 95 seconds that pass before it lie
// between half the target time of 180 and the whole of it, the range that speedRating grades 3.
constexpr const char* dailyPuzzle = R"({"logicNumber": 1, "targetTime": 180,
    "puzzleText": "Find one pet", "puzzleAnswers": ["CAT"],
    "puzzleGrid": [["C","A","T"], ["X","Y","Z"], ["Q","J","K"]]})";

TEST_P(Tour, Journey)
{
    setOut(1);
    finish({PuzzleKind::regular, 1});
    see("leg-flown", "flightMap.png", 4s);

    // The journey is read from the running game, so the launch above has to come before this line.
    const int arrival = game().journey.lastPuzzleOfRoute(3);
    // The player starts one mile short of the tier, so the miles of this arrival are sure to cross
    // into it and bring up the new-tier panel after the postcard.
    setOut(arrival, [this](GameData& gameData) {
        gameData.settings.milesEarned = game().journey.tier(2).milage - 1;
    });
    finish({PuzzleKind::regular, arrival});
    see("arrival", "You've arrived!", 3200ms);
    see("arrival-postcard", "destinationOnwardButton.png", 8s);
    tap("destinationOnwardButton.png");
    see("new-tier", "continueOnwardButton.png", 3s);
    tap("statusShareButton.png");
    see("share-tier", "Share");

    setOut(state::regularPuzzleCount);
    finish({PuzzleKind::regular, state::regularPuzzleCount});
    wait(9s);
    tap("destinationOnwardButton.png");
    see("journey-end", "finalPanel.png", 4s);
}

TEST_P(Tour, RatingAPuzzle)
{
    setOut(1);
    PuzzleId id{PuzzleKind::regular, 2};
    // Steps on from puzzle 2 while the puzzle does not ask for a rating or its leg is an arrival,
    // which has panels of its own. The loop relies on the launch above for the files and the
    // journey.
    while (!state::loadPuzzleFile(game().platform.files, id).orThrow().ratePuzzle ||
           rewards::legOf(game().journey, id.number).isArrival())
        ++id.number;
    setOut(id.number, [](GameData& gameData) { gameData.settings.ratePuzzleOn = true; });
    finish(id);
    see("rate-it", "rateItButton.png", 5s);
    tap("whatsThisButton.png");
    see("rate-it-explained", "rateItPanelUpper.png");
}

TEST_P(Tour, OtherEndings)
{
    // The launch at puzzle 9 puts regular puzzle 2 behind the player, which makes solving it a
    // replay.
    const std::tuple<const char*, PuzzleId> endings[] = {
        {"ending-replay", {PuzzleKind::regular, 2}},
        {"ending-fun-pack", {PuzzleKind::sponsored, 1}},
        {"ending-bonus", {PuzzleKind::bonus, 3}},
        {"ending-inflight", {PuzzleKind::inflight, 12}},
    };
    for (const auto& [name, id] : endings) {
        // Both arrays count from zero: index 2 belongs to bonus puzzle 3 and index 11 to inflight
        // puzzle 12, so these two endings have an earlier best time to show.
        setOut(9, [](GameData& gameData) {
            gameData.bonusPuzzle[2].bestTime = 600;
            gameData.inflightPuzzle[11].bestTime = 125;
        });
        finish(id);
        see(name, "backButton.png", 1900ms);
    }
}

TEST_P(Tour, Daily)
{
    // Prepares a streak that today's solve brings to `day` days: the last solve was yesterday, and
    // day - 1 times are stored. For day 4 that is three times of 154, and the solve adds the
    // fourth. ASSERT_TRUE returns from the lambda, so the lambda must return void.
    const auto solveOnDay = [this](std::size_t day) {
        setOut(9, [&](GameData& gameData) {
            gameData.dailyPuzzle = {};
            gameData.lastStreakDay = game().localTime().dayOfYear - 1;
            gameData.streakTimeArray.assign(day - 1, 154);
            // Sets the next free hint four coins away, whatever total the launch began with.
            gameData.coinCollection.nextFreeHint = gameData.coinCollection.total + 4;
        });
        openDocument(dailyPuzzle);
        wait(95s);
        solve();
        ASSERT_TRUE(waitFor("dailyStreakLogo.png"));
    };
    solveOnDay(4);
    see("daily-miles-badge", "fiveHundredMiles.png", 2500ms);
    ASSERT_TRUE(waitFor("coinCollectionReward.png"));
    see("daily-coin-reward", "coinCollectionReward.png", 800ms);
    see("daily-done", "returnToMenuButton.png", 12s);
    // Each help page is closed again before the next round, since the second button lies on the
    // panel underneath.
    for (const auto& [name, button, page] :
         {std::tuple{"help-streak", "questionMarkButton.png", "instantRewardHelp.png"},
          {"help-coins", "questionMarkButton2.png", "coinHelp.png"}}) {
        tap(button);
        see(name, page);
        tapAndWait("closeButton.png");
    }
    tap("timeShareButton.png");
    see("share-time", "Share");

    solveOnDay(state::streakLength);
    ASSERT_TRUE(waitFor("finishedStreakPanel.png"));
    see("daily-streak", "finishedStreakPanel.png");
}

TEST_P(Tour, Tickets)
{
    constexpr int route = 8;
    const std::tuple<std::string, TicketKind, const char*> tickets[] = {
        {"ticket-scratch", TicketKind::scratch, "rewardTicketPanel1.png"},
        {"ticket-postcards", TicketKind::postcardPick, "rewardTicketPanel2.png"},
        {"ticket-cities", TicketKind::cityPick, "pickCity.png"},
    };
    setOut(1);
    // Which puzzle lies in the middle of the route is known only from the journey, hence the plain
    // launch before it.
    const int middleLeg = middleLegOf(game().journey, route);
    for (const auto& [name, kind, sign] : tickets) {
        // The init capture copies the ticket kind out of the structured binding, and the ticket
        // array is replaced, so that the round's own ticket is the one to come up.
        setOut(middleLeg, [ticket = kind](GameData& gameData) {
            gameData.highestPuzzleOpened = gameData.highestPuzzleSolved;
            gameData.settings.ticketArray = {ticket};
        });
        driver().open({PuzzleKind::regular, middleLeg});
        if (kind == TicketKind::scratch)
            see("mid-flight", "midFlightRewardText.png", 2s);
        // Waits until the ticket has appeared, however long the flight takes; `see` then adds its
        // own delay, in which the panel can settle before the picture.
        ASSERT_TRUE(waitFor(sign));
        see(name, sign);
        playTicket(*this);
        see(name + "-won", claimLabel);
    }
}

} // namespace
} // namespace roamly::play
