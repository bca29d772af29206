/*
 * Works out where a puzzle falls on its route, what solving it earns and whether an interstitial
 * is due.
 */
#include "rewards/leg.h"

#include <algorithm>

namespace roamly::rewards {
namespace {

/// The read-out counts down to the edge of town, not to its airport.
constexpr int approachMiles = 10;

struct AdRhythm {
    int fromPuzzle;
    int every;
};

/// They add up, so interstitials come closer together as the journey goes on.
constexpr AdRhythm adRhythms[] = {
    {.fromPuzzle = firstPuzzleWithAds, .every = 8},
    {.fromPuzzle = 54, .every = 6},
    {.fromPuzzle = 72, .every = 4},
    {.fromPuzzle = 108, .every = 3},
};

} // namespace

int Leg::milesLeft() const
{
    return route.travelDistance - approachMiles - milesPerPuzzle() * place;
}

// The cast keeps the share a fraction: 3 legs of 12 give 0.25, where whole numbers would give 0.
platform::Point Leg::planeAfter(int legs) const
{
    const double share = static_cast<double>(legs) / route.puzzlesInPack;
    return route.startPin + (route.endPin - route.startPin) * share;
}

// nextRoute points into the journey, which must outlive the leg; it is null on the last route.
Leg legOf(const state::Journey& journey, int puzzle)
{
    const int route = journey.determinePuzzlePack(puzzle);
    return {
        .puzzle = puzzle,
        .route = journey.route(route),
        .nextRoute = route < journey.routeCount() ? &journey.route(route + 1) : nullptr,
        .place = journey.determinePuzzleDistanceNumber(puzzle, route),
    };
}

// Changes the settings without saving them. The miles go in before checkTier(), so that a tier
// reached by this very leg is found.
TierStanding grantLeg(state::GameSettings& settings, const state::Journey& journey, const Leg& leg)
{
    addMiles(settings, leg.milesPerPuzzle());
    if (leg.isArrival())
        ++settings.citiesVisited;
    return checkTier(settings, journey);
}

bool isInterstitialDue(int puzzle, bool noAds)
{
    // Puzzle 60 is due as a multiple of 6; 58 fits neither 8 nor 6 and is not.
    return !noAds && std::ranges::any_of(adRhythms, [puzzle](AdRhythm rhythm) {
        return puzzle >= rhythm.fromPuzzle && puzzle % rhythm.every == 0;
    });
}

} // namespace roamly::rewards
