// The files of content/journey/, read into plain data.
#pragma once

#include "bake/oven/jobs.h"

namespace roamly::bake {

/// In degrees north and east.
struct GlobePoint {
    double latitude = 0;
    double longitude = 0;
};

struct City {
    std::string name;
    std::string country;
    std::string continent;
    GlobePoint position;
    /// The puzzles of the route that ends here; 0 for the city where the journey starts.
    int legs = 0;
};

struct Tier {
    std::string name;
    int miles = 0;
    std::vector<std::string> perks;
};

struct CoinCountry {
    std::string name;
    std::string currency;
    std::string flagCode;
};

struct MagazinePack {
    std::string destination;
    std::string packType;
    std::string intro;
    /// May be empty.
    std::string outro;
    int puzzleCount = 0;
};

struct Magazine {
    std::vector<std::string> activities;
    std::vector<MagazinePack> packs;
};

/// In flying order, starting with the city of departure.
std::vector<City> loadCities(Jobs& jobs);
std::vector<std::string> loadFlightStages(Jobs& jobs);
/// Lowest first.
std::vector<Tier> loadTiers(Jobs& jobs);
/// In the order in which they are awarded.
std::vector<CoinCountry> loadCoinCountries(Jobs& jobs);
Magazine loadMagazine(Jobs& jobs);

} // namespace roamly::bake
