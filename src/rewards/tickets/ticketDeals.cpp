/*
 * Turns chance into ticket layouts, and leaves paying and saving to the callers. The scratch and
 * city deals list the prizes other than the drawn one, trim that list, take decoys out without
 * putting them back, and shuffle the result so that a position gives nothing away. The ticket kind
 * comes from a bag kept in the settings, which drawTicketKind changes in place.
 */
#include "rewards/tickets/ticketDeals.h"

#include <algorithm>
#include <numeric>

namespace roamly::rewards {
namespace {

using enum RewardPrize;

constexpr std::size_t scratchCells = 9;
constexpr std::size_t prizeCells = 4;

/// In ascending order, so the ad breaks come first.
std::vector<RewardPrize> allPrizesBut(RewardPrize prize)
{
    std::vector<RewardPrize> others;
    for (int code = 1; code <= prizeCount; ++code) {
        if (code != codeOf(prize))
            others.push_back(RewardPrize{code});
    }
    return others;
}

void dropFirstThree(std::vector<RewardPrize>& prizes)
{
    prizes.erase(prizes.begin(), prizes.begin() + 3);
}

// For miles250 the three ad breaks are dropped, and the hints, miles500 and miles1000 remain;
// mayShowAdBreak then puts adBreak15 in place of oneHint. When the prize is itself an ad break
// only two others are listed, so oneHint is the third to be dropped.
std::vector<RewardPrize> scratchDecoys(RewardPrize prize, bool mayShowAdBreak)
{
    std::vector<RewardPrize> decoys = allPrizesBut(prize);
    dropFirstThree(decoys);
    if (mayShowAdBreak)
        decoys.front() = adBreak15;
    return decoys;
}

std::vector<RewardPrize> alternativesTo(RewardPrize prize)
{
    switch (prize) {
    case adBreak15:
    case miles1000:
        return {adBreak10, miles250, miles500};
    case adBreak30:
        return {adBreak10, adBreak15, miles250, miles500};
    case oneHint:
    case twoHints:
    case threeHints: {
        std::vector<RewardPrize> lesser = allPrizesBut(prize);
        // Relies on the order of the enum: for twoHints this removes threeHints and keeps oneHint,
        // the ad breaks and the miles.
        std::erase_if(lesser, [=](auto other) { return other > prize && other <= threeHints; });
        return lesser;
    }
    // This would give miles250 itself as the alternative, but its postcardPick weight of zero
    // keeps it out of that table's draw.
    default:
        return {miles250};
    }
}

} // namespace

state::TicketKind drawTicketKind(state::GameSettings& settings, platform::Random& random)
{
    using enum state::TicketKind;
    if (settings.ticketArray.empty())
        settings.ticketArray = {scratch, postcardPick, cityPick};
    return random.takeFrom(settings.ticketArray);
}

std::vector<RewardPrize> dealScratchField(RewardPrize prize, bool mayShowAdBreak,
                                          platform::Random& random)
{
    std::vector<RewardPrize> pool;
    // Five decoys entered twice make ten entries, of which the loop below takes five.
    for (const RewardPrize decoy : scratchDecoys(prize, mayShowAdBreak))
        pool.insert(pool.end(), 2, decoy);

    std::vector<RewardPrize> field(prizeCells, prize);
    while (field.size() < scratchCells)
        field.push_back(random.takeFrom(pool));
    random.shuffle(field);
    return field;
}

std::array<int, 4> drawPostcardRoutes(int citiesVisited, platform::Random& random)
{
    std::array<int, 4> routes{};
    std::vector<int> pool(static_cast<std::size_t>(std::max(citiesVisited, 4)));
    std::iota(pool.begin(), pool.end(), 1);
    for (int& route : routes)
        route = random.takeFrom(pool);
    return routes;
}

RewardPrize drawAlternative(RewardPrize prize, platform::Random& random)
{
    return random.pick(alternativesTo(prize));
}

std::array<RewardPrize, 3> dealCitySymbols(RewardPrize prize, bool isAdBreak,
                                           platform::Random& random)
{
    std::vector<RewardPrize> pool = allPrizesBut(prize);
    if (isAdBreak)
        dropFirstThree(pool);
    std::array symbols{prize, random.takeFrom(pool), random.takeFrom(pool)};
    random.shuffle(symbols);
    return symbols;
}

} // namespace roamly::rewards
