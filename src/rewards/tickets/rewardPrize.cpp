/*
 * Holds the tables of prizes and odds, and pays prizes in and out. A draw walks the odds table,
 * leaves out what would be of little use to the player, repeats the rest by weight and picks one
 * entry. Granting and revoking look up the same terms and mirror each other sort by sort; saving
 * the game data is left to the caller.
 */
#include "rewards/tickets/rewardPrize.h"

#include "rewards/leg.h"
#include "rewards/miles.h"

namespace roamly::rewards {
namespace {

using enum RewardPrize;
using Sort = PrizeTerms::Sort;

// The rows follow the order of the enum, since termsOf indexes with the code minus one: twoHints
// has code 5 and reads row 4, counting from 0.
constexpr PrizeTerms prizeTerms[prizeCount] = {
    {.sort = Sort::adBreak, .amount = 600, .winnerBadge = 1},
    {.sort = Sort::adBreak, .amount = 900, .winnerBadge = 1},
    {.sort = Sort::adBreak, .amount = 1800, .winnerBadge = 2},
    {.sort = Sort::hints, .amount = 1, .winnerBadge = 1},
    {.sort = Sort::hints, .amount = 2, .winnerBadge = 1},
    {.sort = Sort::hints, .amount = 3, .winnerBadge = 2},
    {.sort = Sort::miles, .amount = 250, .winnerBadge = 1},
    {.sort = Sort::miles, .amount = 500, .winnerBadge = 1},
    {.sort = Sort::miles, .amount = 1000, .winnerBadge = 2},
};

struct Odds {
    RewardPrize prize;
    int standard;
    int postcardPick;
    /// A miles prize is in the draw only while the next free hint is at least this far off.
    int leastMilesToNextHint = 0;
};

// Weights, not percentages: with every prize in the draw the standard column adds up to 28, so
// adBreak10 has 7 chances in 28. A zero keeps a prize out of that table altogether.
constexpr Odds prizeOdds[] = {
    {.prize = adBreak10, .standard = 7, .postcardPick = 7},
    {.prize = adBreak15, .standard = 3, .postcardPick = 3},
    {.prize = adBreak30, .standard = 1, .postcardPick = 1},
    {.prize = oneHint, .standard = 3, .postcardPick = 3},
    {.prize = twoHints, .standard = 2, .postcardPick = 2},
    {.prize = threeHints, .standard = 1, .postcardPick = 1},
    {.prize = miles250, .standard = 5, .postcardPick = 0, .leastMilesToNextHint = 200},
    {.prize = miles500, .standard = 4, .postcardPick = 4, .leastMilesToNextHint = 400},
    {.prize = miles1000, .standard = 2, .postcardPick = 2, .leastMilesToNextHint = 800},
};

// Hints pass whatever the state of the game, which keeps the pool from being empty. With 450 miles
// to the next hint, miles250 and miles500 pass their limits of 200 and 400, and miles1000 fails at
// 800.
bool isInTheDraw(const Odds& odds, const state::GameData& gameData, bool isAdBreak)
{
    switch (termsOf(odds.prize).sort) {
    case Sort::adBreak:
        return !isAdBreak && !isBeforeFirstAd(gameData) &&
               gameData.highestPuzzleSolved != gameData.maxPuzzles;
    case Sort::miles:
        return gameData.settings.milesToNextHint >= odds.leastMilesToNextHint;
    case Sort::hints:
        break;
    }
    return true;
}

} // namespace

const PrizeTerms& termsOf(RewardPrize prize)
{
    return prizeTerms[codeOf(prize) - 1];
}

bool isBeforeFirstAd(const state::GameData& gameData)
{
    return gameData.resumePuzzle.puzzleFileNumber < firstPuzzleWithAds;
}

std::vector<RewardPrize> prizePool(PrizeTable table, const state::GameData& gameData,
                                   bool isAdBreak)
{
    std::vector<RewardPrize> pool;
    for (const Odds& odds : prizeOdds) {
        const int chances = table == PrizeTable::standard ? odds.standard : odds.postcardPick;
        if (isInTheDraw(odds, gameData, isAdBreak))
            pool.insert(pool.end(), static_cast<std::size_t>(chances), odds.prize);
    }
    return pool;
}

RewardPrize drawPrize(PrizeTable table, const state::GameData& gameData, bool isAdBreak,
                      platform::Random& random)
{
    return random.pick(prizePool(table, gameData, isAdBreak));
}

void grantPrize(RewardPrize prize, const PrizeAccounts& accounts, platform::EpochSeconds now)
{
    const PrizeTerms& terms = termsOf(prize);
    switch (terms.sort) {
    case Sort::adBreak:
        // An end time, not a duration. It replaces the earlier value, which is why revokePrize has
        // to be handed that value.
        accounts.settings.adBreak = now + terms.amount;
        accounts.isAdBreak = true;
        break;
    case Sort::hints:
        accounts.hints.grant(terms.amount);
        break;
    case Sort::miles:
        addMiles(accounts.settings, terms.amount);
        break;
    }
}

void revokePrize(RewardPrize prize, const PrizeAccounts& accounts,
                 platform::EpochSeconds adBreakBefore)
{
    const PrizeTerms& terms = termsOf(prize);
    switch (terms.sort) {
    case Sort::adBreak:
        accounts.settings.adBreak = adBreakBefore;
        accounts.isAdBreak = false;
        break;
    case Sort::hints:
        accounts.hints.remove(terms.amount);
        accounts.hints.save();
        break;
    case Sort::miles:
        addMiles(accounts.settings, -terms.amount);
        break;
    }
}

} // namespace roamly::rewards
