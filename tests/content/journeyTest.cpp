/*
 * Checks the route, the rewards and the magazine packs against the source tables in content and
 * against the number of shipped puzzles. Most tests walk the routes in order and carry a running
 * value from leg to leg, such as the cities visited or the puzzles flown, so the order of the
 * routes matters throughout. Puzzles are numbered from 1, and a leg ends where its count of
 * puzzles is used up.
 */
#include "state/journey.h"
#include "shipped.h"
#include "state/coinData.h"
#include "themes.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>

namespace roamly::content {
namespace {

state::Journey journey()
{
    return state::Journey::load(resources()).orThrow();
}

/// By the spherical law of cosines, between two rows of cities.txt.
double milesBetween(const state::Words& from, const state::Words& to)
{
    // In miles, which makes the result miles too. One degree along a meridian gives 3959 * pi /
    // 180, about 69.
    constexpr double earthRadius = 3959;
    const auto angle = [](const std::string& text) {
        return std::stod(text) * std::numbers::pi / 180;
    };
    // Field 3 holds the latitude and field 4 the longitude, both in degrees.
    return earthRadius * std::acos(std::sin(angle(from[3])) * std::sin(angle(to[3])) +
                                   std::cos(angle(from[3])) * std::cos(angle(to[3])) *
                                       std::cos(angle(from[4]) - angle(to[4])));
}

TEST(Journey, FliesOnFromCityToCityOverEveryContinent)
{
    const auto routes = journey().routes();
    const auto cities = contentRows("journey/cities.txt");
    ASSERT_GE(routes.size(), 250U);
    // The rows of the table are the stops, so there is one more of them than legs: route 0 runs
    // from row 0 to row 1.
    ASSERT_EQ(cities.size(), routes.size() + 1);
    EXPECT_EQ(routes.front().endCity, "London");

    // The first start is entered by hand, since the loop adds only the ends. A later return to it
    // then fails as a repeated visit.
    std::set<std::string> visited{routes.front().startCity};
    std::set<std::string> continents;
    for (std::size_t index = 0; index < routes.size(); ++index) {
        const state::Route& route = routes[index];
        SCOPED_TRACE(route.endCity);
        EXPECT_TRUE(visited.insert(route.endCity).second);
        EXPECT_NEAR(route.travelDistance, milesBetween(cities[index], cities[index + 1]), 15);
        continents.insert(route.continent);
        if (index > 0) {
            EXPECT_EQ(route.startCity, routes[index - 1].endCity);
            EXPECT_EQ(route.startPin, routes[index - 1].endPin);
        }
    }
    EXPECT_THAT(continents, testing::IsSupersetOf({"Africa", "Asia", "Europe", "North America",
                                                   "Oceania", "South America"}));
}

TEST(Journey, HasLegsWorthFlyingWhoseMiddlesAreFreeOfNotices)
{
    const std::set<int> notices{7, 11, 17, 20, 25, 31, 38, 75, 100, 150};
    const state::Journey shipped = journey();
    int flown = 0;
    for (const state::Route& route : shipped.routes()) {
        SCOPED_TRACE(route.endCity);
        EXPECT_GE(route.puzzlesInPack, 4);
        // The limit depends on the puzzles flown before this leg: one that begins after 49 may
        // have 8 at most, one that begins after 50 may have 34.
        EXPECT_LE(route.puzzlesInPack, flown < 50 ? 8 : 34);
        EXPECT_GE(route.travelDistance / route.puzzlesInPack, 50);
        // The number of the leg's middle puzzle, counted over the whole journey. After 10 puzzles,
        // a leg of 8 has its middle at 10 + 9 / 2 = 14, where integer division rounds down.
        EXPECT_FALSE(notices.contains(flown + (route.puzzlesInPack + 1) / 2));
        flown += route.puzzlesInPack;
    }
    EXPECT_EQ(flown, regularCount);
}

TEST(Journey, EarnsTheSecondTierEarlyAndTheTopTierInTheEnd)
{
    const state::Journey shipped = journey();
    // Adds up miles puzzle by puzzle and keeps whole miles only. A leg of 1000 miles with 6
    // puzzles thus earns 166 each and 996 in all, so the top tier must be reachable with these
    // losses.
    const auto tierAfter = [&](int puzzles) {
        int miles = 0;
        for (int number = 1; number <= puzzles; ++number) {
            const state::Route& route = shipped.route(shipped.determinePuzzlePack(number));
            miles += route.travelDistance / route.puzzlesInPack;
        }
        return shipped.tierReachedBy(miles);
    };
    EXPECT_GE(shipped.tierCount(), 20);
    EXPECT_GE(tierAfter(27), 2);
    // Only the miles of the regular puzzles count here, so the top tier may not depend on the
    // other kinds.
    EXPECT_EQ(tierAfter(regularCount), shipped.tierCount());
    EXPECT_EQ(shipped.bonusPuzzleTotal(), 160);
    EXPECT_EQ(shipped.inflightPuzzleTotal(), 180);
}

TEST(Journey, PaysCoinsOfCountriesThatItVisits)
{
    const state::Journey shipped = journey();
    const auto coins = state::CoinData::load(resources()).orThrow();
    EXPECT_GE(coins.country.size(), 60U);
    for (const state::CoinCountry& coin : coins.country) {
        EXPECT_THAT(shipped.routes(),
                    testing::Contains(testing::Field(&state::Route::country, coin.name)));
    }

    state::Words restoredFirst;
    // The entries in order are positions counted from 1, hence the subtraction. Entry 0 is passed
    // over.
    for (std::size_t entry = 1; entry <= 6; ++entry)
        restoredFirst.push_back(coins.country.at(coins.order.at(entry) - 1).name);
    EXPECT_THAT(restoredFirst, testing::ElementsAre("England", "China", "Canada", "Australia",
                                                    "India", "America"));
}

/// The titles of each magazine pack's themes, in the order of its activities.
std::map<std::string, state::Words> magazineThemes()
{
    // Read directly because contentRows drops the lines in brackets, and these name the pack. If
    // the file can't be opened the map stays empty, and the lookups with at() in the test throw.
    std::ifstream file(std::string(ROAMLY_CONTENT_DIR) + "/journey/magazine.txt");
    std::map<std::string, state::Words> themes;
    std::string pack;
    for (std::string line; std::getline(file, line);) {
        // For "[Rome]" the bracket closes at index 5, so substr(1, 4) yields the name. It applies
        // to all theme lines up to the next bracket.
        if (line.starts_with('['))
            pack = line.substr(1, line.find(']') - 1);
        else if (line.starts_with("theme"))
            themes[pack].push_back(fieldsOf(line).at(1));
    }
    return themes;
}

TEST(Journey, FillsEachMagazinePackWithItsOwnDestination)
{
    const state::Journey shipped = journey();
    const auto themes = magazineThemes();
    for (const state::MagazinePack& pack : shipped.packs()) {
        SCOPED_TRACE(pack.destination);
        EXPECT_GE(pack.introText.size(), 60U);
        // One title for each activity; the lookup by activity below relies on it.
        EXPECT_EQ(themes.at(pack.destination).size(), static_cast<std::size_t>(pack.packQuantity));
    }

    // Counts the inflight puzzles alone, in the order in which allPuzzles holds them. It is raised
    // before use, so the first is number 1.
    int number = 0;
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        if (puzzle.kind != state::PuzzleKind::inflight)
            continue;
        const int pack = shipped.determinePuzzlePackLocationNumber(++number);
        const int activity = shipped.determineActivityNameNumber(number, pack);
        const state::Words& titles = themes.at(shipped.pack(pack).destination);
        // The activity counts from 1 within its pack, the titles from 0. A puzzle without a
        // written theme passes unchecked.
        for (const WrittenTheme* theme : themesOf(puzzle))
            EXPECT_EQ(theme->title, titles.at(activity - 1)) << puzzle.name;
    }
}

} // namespace
} // namespace roamly::content
