/*
 * Derives the visited places, the miles still to fly and the coin rows from saved data and the
 * journey, changing neither. The saved citiesVisited counts finished routes from the first, so the
 * route under way is the one after it. The three functions keep no state and can be called in
 * whatever order suits.
 */
#include "rewards/albums/travels.h"

#include "rewards/leg.h"
#include "state/text.h"

#include <algorithm>
#include <set>

namespace roamly::rewards {

PlacesVisited placesVisited(const state::GameData& gameData, const state::Journey& journey)
{
    // A saved count outside the journey is pulled into range, so the loop asks just for routes
    // that exist: with 80 routes, 85 counts as 80 and -1 as 0.
    const int cities = std::clamp(gameData.settings.citiesVisited, 0, journey.routeCount());
    // Sets, so a country with several cities counts once. They hold views of the journey's own
    // strings, not copies.
    std::set<std::string_view> countries;
    std::set<std::string_view> continents;
    for (int route = 1; route <= cities; ++route) {
        countries.insert(journey.route(route).country);
        continents.insert(journey.route(route).continent);
    }
    return {cities, static_cast<int>(countries.size()), static_cast<int>(continents.size())};
}

std::optional<int> milesToNextCity(const state::GameData& gameData, const state::Journey& journey)
{
    const int next = gameData.settings.citiesVisited + 1;
    if (next > journey.routeCount())
        return std::nullopt;
    // The resume point is the puzzle to play next. If it is 44 and the route starts after puzzle
    // 40, the last solved is 43 and its place on the route is 3.
    const int lastSolved = gameData.resumePuzzle.puzzleFileNumber - 1;
    const Leg flown{.puzzle = lastSolved,
                    .route = journey.route(next),
                    .place = lastSolved - journey.lastPuzzleBeforeRoute(next)};
    return flown.milesLeft();
}

std::vector<CoinHolding> coinHoldings(const state::CoinCollection& collection,
                                      const state::CoinData& coinData)
{
    std::vector<CoinHolding> holdings;
    // The outer loop runs over the countries, which gives the rows the order of the coin data
    // rather than that in which coins were earned.
    for (const state::CoinCountry& country : coinData.country) {
        const std::string stem = state::withoutWhiteSpace(country.name);
        for (const state::CoinEntry& entry : collection.coins) {
            if (entry.country == stem)
                holdings.push_back({country, entry.quantity});
        }
    }
    return holdings;
}

} // namespace roamly::rewards
