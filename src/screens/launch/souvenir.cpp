/*
 * Picks the coin and postcard for the launch screen from the routes already flown.
 */
#include "screens/launch/souvenir.h"

#include "state/text.h"

#include <algorithm>
#include <span>

namespace roamly::screens {

Souvenir chooseSouvenir(const state::GameData& gameData, const std::vector<state::Route>& routes,
                        platform::Random& random)
{
    const auto& coins = gameData.coinCollection.coins;
    // Capped at the number of routes, since first() must not be asked for more than the span
    // holds.
    const auto flown = std::min<std::size_t>(gameData.settings.citiesVisited, routes.size());
    std::vector<Souvenir> candidates;
    for (const state::Route& route : std::span(routes).first(flown)) {
        const std::string country = state::withoutWhiteSpace(route.country);
        const bool hasCoin =
            std::ranges::find(coins, country, &state::CoinEntry::country) != coins.end();
        // Two flown routes in one country give two candidates, which doubles that country's
        // chance. Russia is left out even when its coin is held.
        if (hasCoin && country != "Russia")
            candidates.push_back({country, state::cityStem(route.endCity)});
    }
    return candidates.empty() ? Souvenir{"England", "London"} : random.pick(candidates);
}

} // namespace roamly::screens
