// What the game takes for granted about the journey. Each check throws at the first broken rule.
#pragma once

#include "bake/journey/journeyContent.h"

namespace roamly::bake {

void checkRoutes(const std::vector<City>& cities);
void checkFlightStages(const std::vector<std::string>& stages);
void checkTiers(const std::vector<Tier>& tiers, const std::vector<City>& cities);
void checkCoins(const std::vector<CoinCountry>& countries, const std::vector<City>& cities);
void checkMagazine(const Magazine& magazine);

} // namespace roamly::bake
