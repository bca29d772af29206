/*
 * Follows a solved leg into miles, tiers, city visits and hints. The tests on the fixture push
 * miles through grantLeg, grantMiles and addMiles into one GameSettings and read that record back,
 * so the order of calls inside a test matters. The plain tests pass bare numbers to
 * isInterstitialDue, pendingClaim and endLabelX and need no journey.
 */
#include "rewards/leg.h"

#include "rewards/completion/firstSolve/flightMap.h"
#include "state/sampleJourney.h"

#include <gmock/gmock.h>

namespace roamly::rewards {
namespace {

// GoogleTest builds a fresh fixture for each test, so miles granted in one never reach another.
class Legs : public testing::Test {
protected:
    const state::Journey journey = state::Journey::load(state::sampleResources()).orThrow();
    state::GameSettings settings;
};

TEST_F(Legs, ShareOutTheRoutesMilesAndMap)
{
    const state::Route route{
        .puzzlesInPack = 7, .travelDistance = 5585, .startPin = {0, 70}, .endPin = {140, 0}};
    const Leg leg{.route = route, .place = 3};

    // 5585 / 7 is 797.86, cut to a whole 797.
    EXPECT_EQ(leg.milesPerPuzzle(), 797);
    EXPECT_EQ(leg.milesLeft(), 3184);
    // Three of seven legs put the plane 3/7 along the line between the pins: x = 140 * 3/7 = 60
    // and y = 70 - 70 * 3/7 = 40.
    EXPECT_DOUBLE_EQ(leg.planeAfter(3).x, 60);
    EXPECT_DOUBLE_EQ(leg.planeAfter(3).y, 40);
    EXPECT_FALSE(leg.isArrival());
}

TEST_F(Legs, OnlyTheLastOfARouteVisitsItsCity)
{
    for (int puzzle = 1; puzzle <= 9; ++puzzle)
        EXPECT_FALSE(grantLeg(settings, journey, legOf(journey, puzzle)).isNewTier);
    EXPECT_EQ(settings.citiesVisited, 0);

    EXPECT_EQ(grantLeg(settings, journey, legOf(journey, 10)), (TierStanding{true, 150, 2}));
    EXPECT_EQ(settings.citiesVisited, 1);
    EXPECT_EQ(settings.frequentFlyerTier, 2);
    EXPECT_FALSE(settings.newFFPuzzles) << "that waits for the new-tier panel";

    EXPECT_EQ(legOf(journey, 10).nextRoute, &journey.route(2));
    EXPECT_EQ(legOf(journey, 50).nextRoute, nullptr);
}

TEST_F(Legs, AGrantMarksTheBonusPuzzlesOfANewTierOnly)
{
    grantMiles(settings, journey, 99);
    EXPECT_FALSE(settings.newFFPuzzles);

    // The totals add up: 99 + 500 = 599 miles reach the last tier, which has no next one and so
    // gives nullopt.
    EXPECT_EQ(grantMiles(settings, journey, 500), (TierStanding{true, std::nullopt, 4}));
    EXPECT_TRUE(settings.newFFPuzzles);
    EXPECT_EQ(settings.milesToNextHint, 7500 - 599);
}

TEST_F(Legs, MilesStopAtTheLargestCountThatTheRecordReadsBack)
{
    settings.milesEarned = state::maxCount - 50;
    settings.milesToNextHint = 50 - state::maxCount;
    // Adding 94 would overshoot both limits by 44, so each field stops at its own end of the
    // range.
    grantMiles(settings, journey, 94);
    EXPECT_EQ(settings.milesEarned, state::maxCount);
    EXPECT_EQ(settings.milesToNextHint, -state::maxCount);
    addMiles(settings, -2 * state::maxCount);
    EXPECT_EQ(settings.milesEarned, 0);
    EXPECT_EQ(settings.milesToNextHint, state::maxCount);
}

TEST(Interstitials, ComeCloserTogetherAsTheJourneyGoesOn)
{
    std::vector<int> followed;
    for (int puzzle = 1; puzzle <= 114; ++puzzle) {
        if (isInterstitialDue(puzzle, false))
            followed.push_back(puzzle);
        EXPECT_FALSE(isInterstitialDue(puzzle, true));
    }
    // Multiples of 8 count from 16, and those of 6, 4 and 3 join them later: 54 is the first owed
    // to 6 alone, 76 to 4 and 111 to 3.
    EXPECT_THAT(followed,
                testing::ElementsAre(16, 24, 32, 40, 48, 54, 56, 60, 64, 66, 72, 76, 78, 80, 84, 88,
                                     90, 92, 96, 100, 102, 104, 108, 111, 112, 114));
}

TEST(HintClaims, PayOneOrTwoHintsAndCarryTheRestOver)
{
    // Each claim holds the hints paid, the miles then left to the next hint and a flag for a
    // capped payout. At -7499 one hint is paid and 7500 - 7499 = 1 mile remains; at -15'000 a
    // third hint would be due, so the cap of two applies.
    const std::pair<int, HintClaim> cases[] = {
        {1, {0, 1}},
        {0, {1, 7500}},
        {-7499, {1, 1}},
        {-7500, {2, 7500}},
        {-14'999, {2, 1}},
        {-15'000, {2, 5001, true}},
        {-40'000, {2, 5001, true}},
    };
    for (const auto& [milesToNextHint, claim] : cases)
        EXPECT_EQ(pendingClaim(milesToNextHint), claim) << milesToNextHint;
}

TEST(FlightMapLabels, AreKeptOnTheMap)
{
    // Labels near either edge are pulled inwards, while one near the middle keeps its pin's x.
    EXPECT_EQ(endLabelX(200, "Wellington"), 190);
    EXPECT_EQ(endLabelX(-212, "Honolulu"), -180);
    EXPECT_EQ(endLabelX(-13, "London"), -13);
}

} // namespace
} // namespace roamly::rewards
