/*
 * Tests the loaded journey against fixed totals and limits, and throws a runtime_error that names
 * the culprit. The checks share two small helpers and change nothing in the data. Their order
 * matters: a confirmed count is what makes the later access to the second city, or to the first
 * and last tier, valid.
 */
#include "bake/journey/journeyRules.h"

#include "bake/journey/geography.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

namespace roamly::bake {
namespace {

// Exact totals: the legs of the routes, the perks of the tiers and the themes of the magazine
// packs.
constexpr int regularPuzzles = 6644;
constexpr int bonusPuzzles = 160;
constexpr int inflightPuzzles = 180;
constexpr int flightStages = 21;
constexpr int mostLegs = 34;
constexpr int fewestMilesPerLeg = 50;
/// These open with a notice, which a route's mid-flight reward would displace.
constexpr std::array puzzlesWithNotices = {7, 11, 17, 20, 25, 31, 38, 75, 100, 150};
constexpr std::array firstCoins = {"England", "China", "Canada", "Australia", "India", "America"};

void require(bool holds, const std::string& subject, std::string_view rule)
{
    if (!holds)
        throw std::runtime_error(fmt::format("{}: {}", subject, rule));
}

void requireCount(const std::string& subject, std::size_t count, std::size_t wanted)
{
    require(count == wanted, subject, fmt::format("there must be {}, not {}", wanted, count));
}

// Whole miles, with the remainder dropped: 1000 miles over 7 legs give 142 each, so milesEarnedOn
// counts 994. The lower bound of 1 avoids a division by zero for a city without legs.
int milesPerLeg(const City& from, const City& to)
{
    return greatCircleMiles(from.position, to.position) / std::max(to.legs, 1);
}

void checkRoute(const City& from, const City& to, int puzzlesBefore)
{
    require(to.legs >= 1 && to.legs <= mostLegs, to.name, "too many or too few legs");
    require(milesPerLeg(from, to) >= fewestMilesPerLeg, to.name, "too few miles for each leg");
    // With an odd number of legs this is the true middle, otherwise the earlier of the two: after
    // 10 puzzles, 5 legs give puzzle 13 and 4 legs give 12. A first route of 14 legs is refused,
    // because its middle is puzzle 7.
    const int middleLeg = puzzlesBefore + (to.legs + 1) / 2;
    require(std::ranges::count(puzzlesWithNotices, middleLeg) == 0, to.name,
            "the middle leg is a puzzle with a notice of its own");
}

int milesEarnedOn(const std::vector<City>& cities)
{
    int miles = 0;
    for (std::size_t i = 1; i < cities.size(); ++i)
        miles += milesPerLeg(cities[i - 1], cities[i]) * cities[i].legs;
    return miles;
}

} // namespace

void checkRoutes(const std::vector<City>& cities)
{
    std::set<std::string> names;
    for (const City& city : cities)
        require(names.insert(city.name).second, city.name, "visited twice");

    int puzzles = 0;
    for (std::size_t i = 1; i < cities.size(); ++i) {
        checkRoute(cities[i - 1], cities[i], puzzles);
        puzzles += cities[i].legs;
    }
    requireCount("legs", puzzles, regularPuzzles);
    // A second city exists here, since without one the legs would have summed to 0 and failed the
    // count.
    require(cities[1].name == "London", cities[1].name, "the first arrival must be London");
}

void checkFlightStages(const std::vector<std::string>& stages)
{
    requireCount("flight stages", stages.size(), flightStages);
}

void checkTiers(const std::vector<Tier>& tiers, const std::vector<City>& cities)
{
    std::size_t perks = 0;
    for (std::size_t i = 1; i < tiers.size(); ++i) {
        require(tiers[i].miles > tiers[i - 1].miles, tiers[i].name, "the miles must rise");
        perks += tiers[i].perks.size();
    }
    requireCount("perks", perks, bonusPuzzles);
    // The perks were counted from the second tier on, so the first must have none. Reaching the
    // wanted count also proves that the list is not empty.
    require(tiers.front().miles == 0 && tiers.front().perks.empty(), tiers.front().name,
            "the first tier has no miles and no perks");
    require(tiers.back().miles <= milesEarnedOn(cities), tiers.back().name,
            "the journey does not earn enough miles to reach it");
}

void checkCoins(const std::vector<CoinCountry>& countries, const std::vector<City>& cities)
{
    for (const CoinCountry& country : countries)
        require(std::ranges::count(cities, country.name, &City::country) > 0, country.name,
                "no city lies in this coin's country");
    // The first coin is free of this rule: England is sought at index 1 and reported as coin 2.
    // The size test comes first, so a short list breaks the rule instead of being read past its
    // end.
    for (std::size_t i = 0; i < firstCoins.size(); ++i)
        require(i + 1 < countries.size() && countries[i + 1].name == firstCoins[i], firstCoins[i],
                fmt::format("must be coin {}", i + 2));
}

void checkMagazine(const Magazine& magazine)
{
    int puzzles = 0;
    for (const MagazinePack& pack : magazine.packs) {
        require(pack.puzzleCount <= std::ssize(magazine.activities), pack.destination,
                "more themes than there are activities");
        puzzles += pack.puzzleCount;
    }
    requireCount("magazine themes", puzzles, inflightPuzzles);
}

} // namespace roamly::bake
