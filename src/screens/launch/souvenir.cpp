#include "screens/launch/souvenir.h"

#include "state/text.h"

#include <algorithm>
#include <ranges>

namespace roamly::screens {

Souvenir chooseSouvenir(const state::GameData& gameData, const std::vector<state::Route>& routes,
                        platform::Random& random)
{
    const auto& coins = gameData.coinCollection.coins;
    std::vector<Souvenir> candidates;
    for (const state::Route& route : routes | std::views::take(gameData.settings.citiesVisited)) {
        const std::string country = state::withoutWhiteSpace(route.country);
        const bool hasCoin =
            std::ranges::find(coins, country, &state::CoinEntry::country) != coins.end();
        if (hasCoin && country != "Russia")
            candidates.push_back({country, state::cityStem(route.endCity)});
    }
    return candidates.empty() ? Souvenir{"England", "London"} : random.pick(candidates);
}

} // namespace roamly::screens
