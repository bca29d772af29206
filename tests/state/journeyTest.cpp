/*
 * Loads the sample journey and asks it to turn running puzzle numbers into routes, legs, tiers,
 * perks and activities, and miles into a tier. Numbers out of range get an answer too, mostly the
 * last entry. Loading returns either a value or a refusal with its reason, and the last test reads
 * those reasons.
 */
#include "state/journey.h"
#include "sampleJourney.h"
#include "state/coinData.h"

#include <gtest/gtest.h>

namespace roamly::state {
namespace {

Journey sampleJourney()
{
    return Journey::load(sampleResources()).orThrow();
}

TEST(Journey, ANumberGivesItsRouteAndLeg)
{
    const Journey journey = sampleJourney();
    for (const auto& [puzzle, route, leg] :
         {std::tuple{1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {50, 3, 28}, {51, 3, 29}, {0, 3, -22}}) {
        EXPECT_EQ(journey.determinePuzzlePack(puzzle), route) << puzzle;
        EXPECT_EQ(journey.determinePuzzleDistanceNumber(puzzle, route), leg) << puzzle;
    }
    EXPECT_EQ(journey.flightStage(3, 4), "Taxi");
    // Compares addresses, so the very same route object must come back and not an equal copy.
    EXPECT_EQ(&journey.route(99), &journey.route(3));
}

TEST(Journey, BonusAndInflightPuzzlesHaveTitles)
{
    const Journey journey = sampleJourney();
    EXPECT_EQ(journey.determineTierNumber(1), 2);
    EXPECT_EQ(journey.determineTierNumber(3), 3);
    // The sample has six perks, so 7 is past the end and stays with tier 4.
    EXPECT_EQ(journey.determineTierNumber(7), 4);
    EXPECT_EQ(journey.perkNameOf(1), "Pillow");
    EXPECT_EQ(journey.perkNameOf(3), "Lounge");
    EXPECT_EQ(journey.determinePuzzlePackLocationNumber(3), 2);
    EXPECT_EQ(journey.activityNameOf(2), "Hiking");
    EXPECT_EQ(journey.activityNameOf(3), "Dining");
}

TEST(Journey, TheTierNeverGoesDown)
{
    const Journey journey = sampleJourney();
    const auto standing = [&](int miles, int savedTier) {
        return journey.determineNextFrequentFlyerTierMilage(miles, savedTier);
    };
    EXPECT_EQ(standing(99, 1), (TierStanding{false, 1, 1}));
    EXPECT_EQ(standing(100, 1), (TierStanding{true, 150, 2}));
    // 120 miles alone would mean tier 2, but the saved tier 3 holds, and the distance is counted
    // to its successor: 500 - 120 = 380.
    EXPECT_EQ(standing(120, 3), (TierStanding{false, 380, 3}));
    EXPECT_EQ(standing(120, 4), (TierStanding{false, std::nullopt, 4}));
    EXPECT_EQ(standing(600, 3), (TierStanding{true, std::nullopt, 4}));
}

TEST(Journey, EveryLegHasAStage)
{
    // Up to 25 legs there is exactly one stage per leg. Longer routes share one list of 34, which
    // is enough for the 34 legs tried here.
    for (int legs = 1; legs <= 34; ++legs)
        EXPECT_EQ(std::ssize(getFlightStagePicker(legs)), legs <= 25 ? legs : 34);
}

TEST(Journey, BrokenResourcesAreRefusedWithAReason)
{
    support::MemoryFiles files = sampleResources();
    // With a single country the order may contain nothing but 1, so the 2 is refused.
    files.put("coinData.json", R"({"country":[{"name":"A","currency":"B"}],"order":[2]})");
    EXPECT_EQ(CoinData::load(files).refusal(), "order is not from 1 to 1");

    // The broken coin file stays in place, yet the refusal names only the file that is missing.
    files.remove("bonusPuzzles/bonusPackData.json");
    EXPECT_EQ(Journey::load(files).refusal(),
              "the journey cannot be read: bonusPuzzles/bonusPackData.json is missing");
}

} // namespace
} // namespace roamly::state
