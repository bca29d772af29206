#pragma once

#include "platform/random.h"
#include "state/gameData.h"
#include "state/journey.h"

namespace roamly::screens {

/// A coin and a postcard from one country, by the stems of their artwork.
struct Souvenir {
    std::string country;
    std::string city;

    friend bool operator==(const Souvenir&, const Souvenir&) = default;
};

/// Draws one of the arrivals in countries whose coins the player holds; London when there is none.
Souvenir chooseSouvenir(const state::GameData& gameData, const std::vector<state::Route>& routes,
                        platform::Random& random);

} // namespace roamly::screens
