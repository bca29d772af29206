#include "rewards/tickets/rewardPrize.h"

#include "rewards/miles.h"

namespace roamly::rewards {
namespace {

using enum RewardPrize;
using Sort = PrizeTerms::Sort;

constexpr int firstPuzzleWithAds = 16;

constexpr PrizeTerms prizeTerms[prizeCount] = {
    {Sort::adBreak, 600, 1}, {Sort::adBreak, 900, 1}, {Sort::adBreak, 1800, 2},
    {Sort::hints, 1, 1},     {Sort::hints, 2, 1},     {Sort::hints, 3, 2},
    {Sort::miles, 250, 1},   {Sort::miles, 500, 1},   {Sort::miles, 1000, 2},
};

struct Odds {
    RewardPrize prize;
    int standard;
    int postcardPick;
    /// A miles prize is in the draw only while the next free hint is at least this far off.
    int leastMilesToNextHint = 0;
};

constexpr Odds prizeOdds[] = {
    {adBreak10, 7, 7},     {adBreak15, 3, 3},     {adBreak30, 1, 1},
    {oneHint, 3, 3},       {twoHints, 2, 2},      {threeHints, 1, 1},
    {miles250, 5, 0, 200}, {miles500, 4, 4, 400}, {miles1000, 2, 2, 800},
};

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
