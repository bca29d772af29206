// The files that tell the game about its routes, tiers, magazine packs and coins.
#include "bake/journey/geography.h"
#include "bake/journey/journeyRules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace roamly::bake {
namespace {

using Json = nlohmann::ordered_json;

// A route takes its legs, country and continent from the city where it ends. The first city of the
// list therefore adds just its name and position.
Json routeJson(const City& from, const City& to)
{
    const platform::Point start = flightMap.projection(from.position);
    const platform::Point end = flightMap.projection(to.position);
    return {{"puzzlesInPack", to.legs},
            {"startCity", from.name},
            {"endCity", to.name},
            {"country", to.country},
            {"continent", to.continent},
            {"travelDistance", greatCircleMiles(from.position, to.position)},
            {"startPinX", std::lround(start.x)},
            {"startPinY", std::lround(start.y)},
            {"endPinX", std::lround(end.x)},
            {"endPinY", std::lround(end.y)}};
}

Json routesJson(const std::vector<City>& cities, const std::vector<std::string>& stages)
{
    Json routes;
    // Starts at 1 because each route joins a city to the one before it: four cities give three
    // routes. The order of the cities is the order of the journey.
    for (std::size_t i = 1; i < cities.size(); ++i)
        routes.push_back(routeJson(cities[i - 1], cities[i]));
    return {{"level", routes}, {"flightStages", stages}};
}

// Perks are numbered from 1 through all tiers in one shared list. With two perks in the first tier
// and three in the second, the numbers are [1, 2] and [3, 4, 5], while highestPerk holds each
// tier's own count, 2 and 3.
Json tiersJson(const std::vector<Tier>& tiers)
{
    Json file;
    for (const Tier& tier : tiers) {
        // Made an array at once, so that a tier without perks is written as [] and not as null.
        Json numbers = Json::array();
        for (const std::string& perk : tier.perks) {
            file["perkName"].push_back(perk);
            // The size just after the perk was added is its number, counted from 1, so this must
            // follow the push.
            numbers.push_back(file["perkName"].size());
        }
        file["tiers"].push_back({{"frequentFlyerTierName", tier.name},
                                 {"highestPerk", tier.perks.size()},
                                 {"perkNameNumber", numbers}});
        // Runs parallel to "tiers": the same index means the same tier.
        file["frequentFlyerTierMilage"].push_back(tier.miles);
    }
    return file;
}

Json magazineJson(const Magazine& magazine)
{
    Json packs;
    for (const MagazinePack& pack : magazine.packs) {
        packs.push_back({{"destination", pack.destination},
                         {"packQuantity", pack.puzzleCount},
                         {"packType", pack.packType},
                         {"introText", pack.intro}});
        // A pack without an outro has no such key at all, rather than an empty text.
        if (!pack.outro.empty())
            packs.back()["outroText"] = pack.outro;
    }
    return {{"puzzlePack", packs}, {"activityName", magazine.activities}};
}

// Lists the countries by name, then gives the order of award as places in that list, counted from
// 1. If Peru, Chile and Japan are awarded in turn, the list is Chile, Japan, Peru and the order is
// [3, 1, 2].
Json coinsJson(const std::vector<CoinCountry>& awarded)
{
    std::vector<CoinCountry> album = awarded;
    std::ranges::sort(album, {}, &CoinCountry::name);

    Json file;
    for (const CoinCountry& country : album)
        file["country"].push_back({{"name", country.name}, {"currency", country.currency}});
    for (const CoinCountry& country : awarded) {
        // The album is a sorted copy of the same countries, so the search finds each one. Names
        // must be unique, as two equal ones would both get the first one's place.
        const auto place = std::ranges::find(album, country.name, &CoinCountry::name);
        file["order"].push_back(place - album.begin() + 1);
    }
    return file;
}

} // namespace

// The content is loaded while the jobs are being added, and each job keeps its own copy. The
// checks run inside the job, before any JSON is built from the data.
void bakeJourneyData(Jobs& jobs)
{
    const std::vector<City> cities = loadCities(jobs);
    jobs.addFile("puzzles/puzzlePackData.json", [cities, stages = loadFlightStages(jobs)] {
        checkRoutes(cities);
        checkFlightStages(stages);
        return routesJson(cities, stages).dump();
    });
    jobs.addFile("bonusPuzzles/bonusPackData.json", [cities, tiers = loadTiers(jobs)] {
        checkTiers(tiers, cities);
        return tiersJson(tiers).dump();
    });
    jobs.addFile("inflightPuzzles/inflightPackData.json", [magazine = loadMagazine(jobs)] {
        checkMagazine(magazine);
        return magazineJson(magazine).dump();
    });
    jobs.addFile("coinData.json", [cities, countries = loadCoinCountries(jobs)] {
        checkCoins(countries, cities);
        return coinsJson(countries).dump();
    });
}

} // namespace roamly::bake
