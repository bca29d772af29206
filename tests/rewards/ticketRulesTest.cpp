/*
 * Covers a ticket from its draw to its payout: which kind comes up, which prizes are in the pool,
 * what else the ticket displays and what a prize changes in the player's record. Prizes are
 * handled by their codes 1 to 9, and the expected tables are written in that order. Random rules
 * are tested by drawing many times from a generator with a fixed seed and comparing the set of
 * everything seen, so a missing outcome fails as surely as a forbidden one.
 */
#include "rewards/tickets/ticketCities.h"
#include "rewards/tickets/ticketDeals.h"
#include "support/memoryFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace roamly::rewards {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Codes = std::set<int>;

// Must stay large enough for the rarest outcome to turn up at least once, since the tests demand
// that the seen set equals the expected one.
constexpr int manyDraws = 300;

// The pool expresses odds by repetition, so counting the copies of each prize gives its weight.
// Code 1 lands at index 0, and at() throws on a code outside the table instead of writing past it.
std::array<int, prizeCount> chancesIn(const std::vector<RewardPrize>& pool)
{
    std::array<int, prizeCount> chances{};
    for (const RewardPrize prize : pool)
        ++chances.at(static_cast<std::size_t>(codeOf(prize) - 1));
    return chances;
}

TEST(TicketRules, TheOddsFollowThePlayersPlace)
{
    using enum PrizeTable;
    constexpr int journeyOver = state::regularPuzzleCount + 1;
    // Codes 1 to 3 drop out before puzzle 16, during an ad break and once the journey is over.
    // Codes 7, 8 and 9 join when at least 200, 400 and 800 miles are missing to the next hint, but
    // a postcardPick pool leaves out 7. With 800 miles missing at puzzle 16 the standard pool has
    // 28 entries, 7 of them prize 1, a chance of one in four.
    const struct {
        PrizeTable table;
        int milesToNextHint;
        int nextPuzzle;
        bool isAdBreak;
        std::array<int, prizeCount> chances;
    } cases[] = {
        {standard, -300, 16, false, {7, 3, 1, 3, 2, 1, 0, 0, 0}},
        {standard, 199, 16, false, {7, 3, 1, 3, 2, 1, 0, 0, 0}},
        {standard, 200, 16, false, {7, 3, 1, 3, 2, 1, 5, 0, 0}},
        {standard, 400, 16, false, {7, 3, 1, 3, 2, 1, 5, 4, 0}},
        {standard, 799, 16, false, {7, 3, 1, 3, 2, 1, 5, 4, 0}},
        {standard, 800, 16, false, {7, 3, 1, 3, 2, 1, 5, 4, 2}},
        {standard, 800, 15, false, {0, 0, 0, 3, 2, 1, 5, 4, 2}},
        {standard, 800, 16, true, {0, 0, 0, 3, 2, 1, 5, 4, 2}},
        {standard, 0, journeyOver, false, {0, 0, 0, 3, 2, 1, 0, 0, 0}},
        {postcardPick, 399, 16, false, {7, 3, 1, 3, 2, 1, 0, 0, 0}},
        {postcardPick, 400, 16, false, {7, 3, 1, 3, 2, 1, 0, 4, 0}},
        {postcardPick, 800, 15, false, {0, 0, 0, 3, 2, 1, 0, 4, 2}},
    };
    for (const auto& c : cases) {
        state::GameData gameData;
        gameData.settings.milesToNextHint = c.milesToNextHint;
        gameData.resumePuzzle.puzzleFileNumber = c.nextPuzzle;
        // Kept one behind the next puzzle so that the two fields describe the same place in the
        // journey.
        gameData.highestPuzzleSolved = c.nextPuzzle - 1;
        // The case number comes from pointer subtraction, which works only while c is a reference
        // into the array and not a copy.
        EXPECT_EQ(chancesIn(prizePool(c.table, gameData, c.isAdBreak)), c.chances)
            << "case " << &c - cases;
    }
}

TEST(TicketRules, EveryPrizeIsPaidAndCanBeTakenBack)
{
    constexpr platform::EpochSeconds now = 50'000;
    // Row order is the prize code: rows 1 to 3 are seconds of ad break, 4 to 6 hints and 7 to 9
    // miles.
    const struct {
        int adBreak, hints, miles;
    } worths[] = {{600, 0, 0}, {900, 0, 0}, {1800, 0, 0}, {0, 1, 0},   {0, 2, 0},
                  {0, 3, 0},   {0, 0, 250}, {0, 0, 500},  {0, 0, 1000}};
    int code = 0;
    for (const auto& worth : worths) {
        const RewardPrize prize{++code};
        SCOPED_TRACE(code);
        // New files for each prize keep the hints of one row out of the next.
        support::MemoryFiles files;
        state::HintInventory hints(files);
        const state::GameSettings before;
        state::GameSettings settings;
        bool isAdBreak = false;

        grantPrize(prize, {settings, hints, isAdBreak}, now);
        EXPECT_EQ(settings.adBreak, worth.adBreak > 0 ? now + worth.adBreak : before.adBreak);
        EXPECT_EQ(isAdBreak, worth.adBreak > 0);
        // A second inventory built from the same files shows that the hints were stored, and not
        // merely held by the first object.
        EXPECT_EQ(state::HintInventory(files).get(), worth.hints);
        EXPECT_EQ(settings.milesEarned, worth.miles);
        // Miles move two counters in opposite directions: prize 8 raises milesEarned by 500 and
        // lowers milesToNextHint by 500.
        EXPECT_EQ(settings.milesToNextHint, before.milesToNextHint - worth.miles);

        // The earlier adBreak has to be handed back in, because granting has overwritten it.
        // Comparing the whole record afterwards also catches a change to a field that the checks
        // above don't name.
        revokePrize(prize, {settings, hints, isAdBreak}, before.adBreak);
        EXPECT_EQ(settings, before);
        EXPECT_FALSE(isAdBreak);
        EXPECT_EQ(state::HintInventory(files).get(), 0);
    }
}

TEST(TicketRules, TheBagGivesEveryKindBeforeAnyComesAgain)
{
    using enum state::TicketKind;
    platform::Random random(1);
    // What is left in the bag is carried in settings, so the same record must serve every round.
    // Three draws empty it; a kind may therefore still repeat across the border of two rounds.
    state::GameSettings settings;
    for (int round = 0; round < 5; ++round) {
        const std::array kinds{drawTicketKind(settings, random), drawTicketKind(settings, random),
                               drawTicketKind(settings, random)};
        EXPECT_THAT(kinds, UnorderedElementsAre(scratch, postcardPick, cityPick));
    }
}

struct DecoyCase {
    int prize;
    bool mayShowAdBreak;
    Codes decoys;
};

/// Every code but the prize's that turns up in many deals, each of which must hold the prize
/// `prizeTimes` and no other code more than `mostDecoyTimes`.
template <class Deal>
Codes decoysOf(int prize, int prizeTimes, int mostDecoyTimes, Deal deal)
{
    Codes seen;
    for (int draw = 0; draw < manyDraws; ++draw) {
        const auto dealt = deal();
        EXPECT_EQ(std::ranges::count(dealt, RewardPrize{prize}), prizeTimes);
        for (const RewardPrize symbol : dealt) {
            if (codeOf(symbol) == prize)
                continue;
            EXPECT_LE(std::ranges::count(dealt, symbol), mostDecoyTimes);
            seen.insert(codeOf(symbol));
        }
    }
    // The union over all draws, from which the prize itself is left out.
    return seen;
}

TEST(TicketRules, OnlyThePrizeCanBeScratchedThreeTimes)
{
    // Without ad breaks the decoys are the five highest codes other than the prize: prize 8 gets
    // 4, 5, 6, 7 and 9. With them, code 2 takes the place of the lowest of the five.
    const DecoyCase cases[] = {
        {1, false, {5, 6, 7, 8, 9}}, {3, false, {5, 6, 7, 8, 9}}, {4, false, {5, 6, 7, 8, 9}},
        {8, false, {4, 5, 6, 7, 9}}, {4, true, {2, 6, 7, 8, 9}},  {7, true, {2, 5, 6, 8, 9}},
    };
    platform::Random random(1);
    for (const DecoyCase& c : cases) {
        const auto deal = [&] {
            return dealScratchField(RewardPrize{c.prize}, c.mayShowAdBreak, random);
        };
        // The prize lies in the field four times and a decoy at most twice, so three equal symbols
        // can only be the prize.
        EXPECT_EQ(decoysOf(c.prize, 4, 2, deal), c.decoys) << "prize " << c.prize;
    }
}

TEST(TicketRules, TheCityTicketShowsThePrizeAndTwoOthers)
{
    const DecoyCase cases[] = {
        {2, false, {5, 6, 7, 8, 9}},
        {6, false, {4, 5, 7, 8, 9}},
        {6, true, {1, 2, 3, 4, 5, 7, 8, 9}},
    };
    platform::Random random(1);
    for (const DecoyCase& c : cases) {
        const auto deal = [&] {
            // dealCitySymbols takes its flag the other way round from dealScratchField, hence the
            // negation. Without it the two rows for prize 6 would swap their results.
            return dealCitySymbols(RewardPrize{c.prize}, !c.mayShowAdBreak, random);
        };
        EXPECT_EQ(decoysOf(c.prize, 1, 1, deal), c.decoys) << "prize " << c.prize;
    }
}

TEST(TicketRules, ThePostcardTicketsAlternativeDependsOnItsPrize)
{
    // An alternative never equals the prize. Prize 7 has no row, in keeping with the postcardPick
    // pools above, which don't contain it.
    const std::pair<int, Codes> cases[] = {
        {1, {7}},
        {2, {1, 7, 8}},
        {3, {1, 2, 7, 8}},
        {4, {1, 2, 3, 7, 8, 9}},
        {5, {1, 2, 3, 4, 7, 8, 9}},
        {6, {1, 2, 3, 4, 5, 7, 8, 9}},
        {8, {7}},
        {9, {1, 7, 8}},
    };
    platform::Random random(1);
    for (const auto& [prize, alternatives] : cases) {
        Codes seen;
        for (int draw = 0; draw < manyDraws; ++draw)
            seen.insert(codeOf(drawAlternative(RewardPrize{prize}, random)));
        EXPECT_EQ(seen, alternatives) << "prize " << prize;
    }
}

TEST(TicketRules, PostcardsComeFromTheRoutesFlown)
{
    platform::Random random(1);
    // With no route flown there are still four postcards to show, so the first four routes fill
    // in.
    EXPECT_THAT(drawPostcardRoutes(0, random), UnorderedElementsAre(1, 2, 3, 4));

    Codes seen;
    for (int draw = 0; draw < manyDraws; ++draw) {
        const auto routes = drawPostcardRoutes(6, random);
        // A set drops duplicates, so a size of four proves that the routes of one draw differ.
        EXPECT_EQ(Codes(routes.begin(), routes.end()).size(), 4U);
        seen.insert(routes.begin(), routes.end());
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(TicketRules, CitiesZigzagFromWestToEast)
{
    platform::Random random(1);
    std::set<std::string_view> seen;
    for (int draw = 0; draw < manyDraws; ++draw) {
        const auto [west, middle, east] = drawTicketCities(random);
        EXPECT_TRUE(west.pin.x < -67 && std::abs(middle.pin.x) < 67 && east.pin.x > 67);
        // West and east lie on the same side of y = 192 and the middle city on the other, which
        // makes the zigzag.
        EXPECT_EQ(west.pin.y < 192, east.pin.y < 192);
        EXPECT_NE(west.pin.y < 192, middle.pin.y < 192);
        // The set keeps views and not copies, so the labels must outlive the draw they came from.
        seen.insert({west.label, middle.label, east.label});
    }
    EXPECT_EQ(seen.size(), 32U);
}

} // namespace
} // namespace roamly::rewards
