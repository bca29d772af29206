/*
 * Checks the rules for the journey's content by spoiling a copy of the shipped content in one
 * place at a time and looking for the matching complaint. Two further tests check distances and
 * the reach of the flight map.
 */
#include "bake/journey/journeyRules.h"

#include "bake/journey/geography.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace roamly::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct JourneyContent {
    // Stays the first member: members are initialised in order, and the loaders below all read
    // through it.
    Jobs jobs{ROAMLY_CONTENT_DIR};
    std::vector<City> cities = loadCities(jobs);
    std::vector<Tier> tiers = loadTiers(jobs);
    std::vector<CoinCountry> coins = loadCoinCountries(jobs);
    Magazine magazine = loadMagazine(jobs);

    void check() const
    {
        // The checks throw, so the first broken rule hides the later ones.
        checkRoutes(cities);
        checkTiers(tiers, cities);
        checkCoins(coins, cities);
        checkMagazine(magazine);
    }
};

TEST(JourneyRules, RefuseEditsThatWouldBreakTheGame)
{
    using Content = JourneyContent;
    const std::pair<const char*, void (*)(Content&)> edits[] = {
        {"visited twice", [](Content& c) { c.cities[9].name = "London"; }},
        {"too many or too few legs", [](Content& c) { c.cities.back().legs = 35; }},
        {"too few miles", [](Content& c) { c.cities[2].position = c.cities[1].position; }},
        {"a notice of its own", [](Content& c) { c.cities[1].legs = 13; }},
        {"must be 6644", [](Content& c) { c.cities.pop_back(); }},
        {"must be 160", [](Content& c) { c.tiers.back().perks.pop_back(); }},
        {"miles must rise", [](Content& c) { c.tiers[2].miles = c.tiers[1].miles; }},
        {"enough miles", [](Content& c) { c.tiers.back().miles *= 2; }},
        {"no city lies", [](Content& c) { c.coins.back().name = "Atlantis"; }},
        {"must be coin 2", [](Content& c) { std::swap(c.coins[0], c.coins[1]); }},
        {"must be 180", [](Content& c) { c.magazine.packs.pop_back(); }},
    };
    const Content shipped;
    // The unedited content has to pass, or a complaint below might not come from its edit.
    ASSERT_NO_THROW(shipped.check());
    for (const auto& [complaint, edit] : edits) {
        Content content = shipped;
        edit(content);
        EXPECT_THAT([&] { content.check(); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST(Geography, MeasuresTheShortWayRound)
{
    EXPECT_NEAR(greatCircleMiles({51.51, -0.13}, {40.71, -74.01}), 3461, 5);
    // One degree apart across the date line, about 69 miles, and not the 359 degrees that plain
    // subtraction gives.
    EXPECT_EQ(greatCircleMiles({0, 179.5}, {0, -179.5}), 69);
}

TEST(Geography, EveryCityLiesOnTheFlightMap)
{
    // The loop holds on to a member of the temporary, which keeps the whole temporary alive until
    // the loop ends.
    for (const City& city : JourneyContent().cities)
        EXPECT_TRUE(flightMap.area.contains(flightMap.projection(city.position))) << city.name;
}

} // namespace
} // namespace roamly::bake
