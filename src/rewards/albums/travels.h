// What a player has to show for the journey so far, as the albums and the statistics tell it.
#pragma once

#include "state/coinData.h"
#include "state/gameData.h"
#include "state/journey.h"

namespace roamly::rewards {

struct PlacesVisited {
    /// The destinations of the journey's first so many routes.
    int cities = 0;
    int countries = 0;
    int continents = 0;

    friend bool operator==(const PlacesVisited&, const PlacesVisited&) = default;
};

PlacesVisited placesVisited(const state::GameData& gameData, const state::Journey& journey);

/// Nothing once every city has been visited.
std::optional<int> milesToNextCity(const state::GameData& gameData, const state::Journey& journey);

struct CoinHolding {
    state::CoinCountry country;
    int quantity = 0;
};

/// In the order of the album. Coins of a country that the game does not know are left out.
std::vector<CoinHolding> coinHoldings(const state::CoinCollection& collection,
                                      const state::CoinData& coinData);

} // namespace roamly::rewards
