/*
 * Plays the three kinds of reward ticket by taps and waits, and checks prizes, sounds and the
 * saved record. The fixture's flyHalfway puts a ticket in the bag, launches the game and opens the
 * middle leg, which starts the ticket; a test then plays it, often ending in claimAndResume.
 * Prizes are compared as Winnings: worthOf turns a prize number into one, and winnings() measures
 * one against the starting balances that flyHalfway noted. The game pays as it draws the ticket,
 * before the player has touched it, so the claim itself must add nothing.
 */
#include "play/support/frames.h"
#include "play/support/tickets.h"

#include <algorithm>
#include <cmath>

namespace roamly::play {
namespace {

using state::TicketKind;
using testing::ElementsAre;

constexpr int route = 8;

/// What a player has won since the start of a test.
struct Winnings {
    int adBreakMinutes = 0;
    int hints = 0;
    int miles = 0;

    // Compares all three amounts at once, so a prize that pays the right miles but also a stray
    // hint fails.
    friend bool operator==(const Winnings&, const Winnings&) = default;
};

// Prize 0 means that none is revealed and is worth nothing; 1 to 3 are ad breaks, 4 to 6 hints and
// 7 to 9 miles. The number indexes the table directly, so it must lie from 0 to 9, and the order
// of the rows matters.
Winnings worthOf(int prize)
{
    constexpr Winnings worths[] = {
        {},
        {.adBreakMinutes = 10},
        {.adBreakMinutes = 15},
        {.adBreakMinutes = 30},
        {.hints = 1},
        {.hints = 2},
        {.hints = 3},
        {.miles = 250},
        {.miles = 500},
        {.miles = 1000},
    };
    return worths[prize];
}

class RewardTickets : public testing::Test {
protected:
    /// Opens the middle leg of a route for the first time, with one kind of ticket in the bag.
    void flyHalfway(TicketKind kind, int miles = 0)
    {
        startingMiles = miles;
        player.launchReturning([&](GameData& gameData) {
            middleLeg = middleLegOf(player.game().journey, route);
            // Replaces the settings as a whole, so that nothing from an earlier call on the same
            // player, such as a running ad break, leaks into winnings().
            gameData.settings = {.lastDailyReward = player.game().today(),
                                 .milesEarned = miles,
                                 .ticketArray = {kind}};
            player.flyTo(gameData, middleLeg);
        });
        // Noted after the launch but before the leg opens, since the prize may be paid from then
        // on and a later reading would swallow hints just won.
        startingHintBalance = player.game().hints.get();
        openMiddleLeg();
    }

    void openMiddleLeg() { player.driver().open({PuzzleKind::regular, middleLeg}); }
    // Outlasts the splash: the test that taps at it finds the ticket on the screen after 3.5 s.
    void awaitTicket() { player.wait(3600ms); }

    Winnings winnings()
    {
        const state::GameSettings settings = player.record().settings;
        const auto secondsLeft = std::max<std::int64_t>(settings.adBreak - player.game().now(), 0);
        EXPECT_EQ(player.game().variables.noAdsGlobal, secondsLeft > 0);
        // Rounds up to whole minutes, so that seconds spent playing do not count: with 595 of 600
        // seconds left, (595 + 59) / 60 is still 10. Once a full minute has passed, the same break
        // reads as 9.
        return {static_cast<int>((secondsLeft + 59) / 60),
                player.game().hints.get() - startingHintBalance,
                settings.milesEarned - startingMiles};
    }

    /// Claims with a double tap, and goes back to the puzzle.
    void claimAndResume()
    {
        // Read before the tap, because the claim takes the panel away. The earlier sounds are
        // dropped next, so the single chime belongs to the claim and shows that the second tap did
        // not claim again.
        const Winnings won = worthOf(revealedPrize(player));
        player.takeEvents("sound");
        player.doubleTap(claimLabel);
        EXPECT_EQ(std::ranges::count(player.takeEventNames("sound"), "audio/fairyChimes.wav"), 1);
        player.wait(1700ms);
        EXPECT_FALSE(player.sees(claimLabel));

        player.tap(pauseText);
        player.wait(1s);
        EXPECT_FALSE(player.sees(pauseText));
        EXPECT_EQ(winnings(), won);
        EXPECT_EQ(player.backup().milesEarned, player.record().settings.milesEarned);
        EXPECT_EQ(player.backup().puzzleFileNumber, middleLeg);
    }

    Player player;
    int middleLeg = 0;
    int startingMiles = 0;
    int startingHintBalance = 0;
};

TEST_F(RewardTickets, TheSplashPlaysItsShowAndCannotBeTappedAway)
{
    player.options.screen = platform::PixelSize{540, 1170};
    flyHalfway(TicketKind::scratch);
    EXPECT_TRUE(player.record().settings.ticketArray.empty());
    player.takeEvents("sound");
    // Seventy steps of 50 ms tap all through 3.5 s. A tap that cut the show short or restarted it
    // would change the list of sounds below.
    for (int step = 1; step <= 70; ++step) {
        player.wait(50ms);
        player.tapAt({0, -560});
    }
    EXPECT_THAT(player.takeEventNames("sound"),
                ElementsAre("audio/bumBumSound.wav", "audio/fairyChimes.wav"));
    EXPECT_TRUE(player.sees("rewardTicketPanel1.png"));
}

TEST_F(RewardTickets, TheSplashAsksForNoFrameOnceItsConfettiHasFallen)
{
    for (const TicketKind kind : {TicketKind::scratch, TicketKind::postcardPick}) {
        SCOPED_TRACE(static_cast<int>(kind));
        flyHalfway(kind);
        // The splash's last change is at about 4.6 s; its confetti lives on until about 13 s.
        const FrameWatch watch = watchFrames(player, 14s, 250ms);
        // Without this check, a splash that stopped asking for frames too early would pass: the
        // watch draws one itself after every 250 ms without a request and notes here when it looks
        // different.
        EXPECT_THAT(watch.missedChanges, testing::IsEmpty());
        ASSERT_TRUE(watch.lastFrame);
        EXPECT_LE(*watch.lastFrame, 5s);
    }
}

TEST_F(RewardTickets, AKindThatIsNotKnownOpensTheScratchTicket)
{
    for (const int kind : {0, -1, 4, 7}) {
        SCOPED_TRACE(kind);
        flyHalfway(static_cast<TicketKind>(kind));
        awaitTicket();
        EXPECT_TRUE(player.sees("rewardTicketPanel1.png"));
        EXPECT_FALSE(player.sees("pickCity.png"));
    }
}

TEST_F(RewardTickets, ScratchingEndsAtTheThirdPrizeCell)
{
    flyHalfway(TicketKind::scratch);
    // Set after the launch, which decides this flag itself, and before the wait, so that the claim
    // event is recorded.
    player.game().variables.useFlurryGlobal = true;
    awaitTicket();
    EXPECT_THAT(player.takeEventNames("analytics"), testing::Contains("Reward Ticket Claimed"));
    const std::vector<int> field = prizeSymbols(player);
    ASSERT_EQ(field.size(), 9U);
    // The prize symbol fills four of the nine cells, one more than is needed to win.
    const auto isPrize = [&](int code) { return std::ranges::count(field, code) == 4; };
    EXPECT_EQ(winnings(), worthOf(*std::ranges::find_if(field, isPrize)));

    player.takeEvents("sound");
    // Scratches the five other cells first, then the prize cells. That gives 5 + 3 = 8 sounds,
    // from uplinks3 to uplinks10: the third prize cell ends the ticket, and the fourth keeps its
    // paint.
    for (const bool prizeCells : {false, true}) {
        for (int cell = 0; cell < 9; ++cell) {
            // Columns lie 138 units apart around x = 0, rows 119 apart from y = 41. Cell 5 is
            // therefore at x = (2 - 1) * 138 = 138 and y = 41 + 1 * 119 = 160.
            if (isPrize(field[static_cast<std::size_t>(cell)]) == prizeCells)
                player.doubleTapAt({(cell % 3 - 1) * 138.0, 41 + std::floor(cell / 3.0) * 119});
        }
    }
    player.wait(200ms);
    EXPECT_EQ(player.count("scratcherRewardPaint.png"), 1);
    const auto sounds = player.takeEventNames("sound");
    ASSERT_EQ(sounds.size(), 8U);
    EXPECT_EQ(sounds.front(), "audio/uplinks3.wav");
    EXPECT_EQ(sounds.back(), "audio/uplinks10.wav");
    EXPECT_FALSE(player.sees(claimLabel)) << "the prize waits a moment";

    player.wait(1500ms);
    EXPECT_THAT(player.takeEventNames("sound"), ElementsAre("audio/taDa.wav"));
    claimAndResume();
}

TEST_F(RewardTickets, EitherPostcardPrizeCanBeKept)
{
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // Seed 1 keeps the prize already paid; the others swap it. A swap has to take the first
        // prize back, since claimAndResume expects the winnings to equal the revealed prize alone.
        const bool exchanges = seed > 1;
        player.options.seed = seed;
        flyHalfway(TicketKind::postcardPick);
        awaitTicket();
        const Winnings drawn = winnings();
        pickTwoPostcards(player);
        const std::vector<int> offers = prizeSymbols(player);
        ASSERT_EQ(offers.size(), 2U);
        ASSERT_TRUE(worthOf(offers[0]) == drawn || worthOf(offers[1]) == drawn);

        // If offers[0] is the drawn prize, seed 1 gives true != false and keeps the first tile,
        // while seed 2 gives true != true and takes the second.
        const bool keepsFirst = (worthOf(offers[0]) == drawn) != exchanges;
        const Point tiles[] = {{-107, 111}, {107, 261}};
        player.tapAt(tiles[keepsFirst ? 0 : 1]);
        player.wait(50ms);
        // The first tap decides; one on the other tile 50 ms later must not change the choice.
        player.tapAt(tiles[keepsFirst ? 1 : 0]);
        player.wait(2s);
        EXPECT_EQ(revealedPrize(player), offers[keepsFirst ? 0 : 1]);
        claimAndResume();
    }
}

TEST_F(RewardTickets, PostcardsWaitWhileOneIsOnShow)
{
    player.options.screen = platform::PixelSize{540, 1170};
    flyHalfway(TicketKind::postcardPick);
    awaitTicket();
    player.doubleTapAt({107, 111});
    player.wait(600ms);
    player.wait(1100ms);
    // Comes 1.7 s after the first card was opened and must do nothing, though the same tap opens
    // this card further down.
    player.tapAt({-107, 261});
    player.wait(3s);
    player.tapAt({107, 111});
    player.wait(1s);
    EXPECT_EQ(prizeSymbols(player).size(), 1U);
    EXPECT_EQ(revealedPrize(player), 0);

    player.tapAt({-107, 261});
    player.wait(2s);
    EXPECT_TRUE(player.sees("pickTwo2.png"));
    EXPECT_EQ(std::ranges::count(player.takeEventNames("sound"), "audio/uplinks4.wav"), 2);
}

TEST_F(RewardTickets, ACityCanBePickedOnceTheBullsEyesHaveLanded)
{
    player.options.screen = platform::PixelSize{768, 1024};
    flyHalfway(TicketKind::cityPick);
    player.wait(4500ms);
    // Read at this point for the last check, which wants the revealed prize to be among these
    // symbols.
    const std::vector<int> symbols = prizeSymbols(player);
    player.wait(2300ms);
    // Neither this tap nor the one at (5, 70) may pick a city. Prize 0 below confirms it, so that
    // the double tap is known to make the pick.
    player.tap("destinationBullsEye2.png");
    player.wait(2600ms);
    const auto sounds = player.takeEventNames("sound");
    EXPECT_EQ(std::ranges::count(sounds, "audio/uplinks6.wav"), 1);
    EXPECT_EQ(std::ranges::count(sounds, "audio/paperSliding.wav"), 6 * 3);
    player.tapAt({5, 70});
    player.wait(1s);
    ASSERT_EQ(revealedPrize(player), 0);

    player.doubleTap("destinationBullsEye2.png");
    player.wait(500ms);
    player.wait(2s);
    EXPECT_EQ(player.count(claimLabel), 1);
    EXPECT_THAT(symbols, testing::Contains(revealedPrize(player)));
    claimAndResume();
}

TEST_F(RewardTickets, MilesThatReachATierOpenItsPanelAtTheClaim)
{
    player.launch();
    const int justShort = player.game().journey.tier(2).milage - 100;
    // Tries seed after seed until the ticket wins miles. The start is 100 miles under the tier and
    // the smallest miles prize is 250, so such a win passes it by at least 150.
    do {
        ++player.options.seed;
        flyHalfway(TicketKind::scratch, justShort);
        awaitTicket();
    } while (winnings().miles == 0);
    playTicket(player);
    // The miles are already in the record, yet the tier must not rise before the claim.
    EXPECT_EQ(player.record().settings.frequentFlyerTier, 1);

    player.doubleTap(claimLabel);
    player.wait(5s);
    EXPECT_EQ(player.count(leaveTierPanel), 1);
    EXPECT_EQ(player.record().settings.frequentFlyerTier, 2);
    EXPECT_TRUE(player.record().settings.newFFPuzzles);

    player.tap(leaveTierPanel);
    player.wait(1s);
    player.tap(pauseText);
    player.wait(1s);
    EXPECT_FALSE(player.sees(pauseText));
}

TEST_F(RewardTickets, QuittingKeepsThePrizeAndBringsNoSecondTicket)
{
    flyHalfway(TicketKind::cityPick);
    awaitTicket();
    const Winnings won = winnings();
    EXPECT_NE(won, Winnings{});

    // The fixture's starting balances outlive this launch, so winnings() still measures from
    // before the first ticket, and a second prize would show.
    player.launch();
    openMiddleLeg();
    awaitTicket();
    EXPECT_FALSE(player.sees(pauseText));
    EXPECT_EQ(winnings(), won);
}

} // namespace
} // namespace roamly::play
