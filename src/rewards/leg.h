// The rules of a regular puzzle's first solve: one leg of the flight along a route.
#pragma once

#include "rewards/miles.h"

namespace roamly::rewards {

struct Leg {
    int puzzle = 1;
    const state::Route& route;
    /// Null on the last route.
    const state::Route* nextRoute = nullptr;
    /// Its place in the route, from 1.
    int place = 1;

    int milesPerPuzzle() const { return route.travelDistance / route.puzzlesInPack; }
    int milesLeft() const;
    bool isArrival() const { return place == route.puzzlesInPack; }
    /// Where the plane stands on the flight map once so many legs are flown.
    platform::Point planeAfter(int legs) const;
};

Leg legOf(const state::Journey& journey, int puzzle);

/// Grants the leg's miles, the tier they reach and, on arrival, the city. The caller saves.
TierStanding grantLeg(state::GameSettings& settings, const state::Journey& journey, const Leg& leg);

inline constexpr int firstPuzzleWithAds = 16;

/// Whether the first solve of a puzzle is followed by an interstitial.
bool isInterstitialDue(int puzzle, bool noAds);

} // namespace roamly::rewards
