// What there is to play with: every shipped puzzle, the home screen's panels and menus, and an ad
// order that names every network.
#pragma once

#include "state/buildSettings.h"
#include "state/puzzleId.h"

#include <vector>

namespace roamly::trials {

// The two orders differ on purpose for a reader: applovinMax and ours stand only in the first,
// vungle and applovin only in the second. adcolony is switched off and in neither, ours has no
// entry among the providers, and hideGlimmer mixes a number with an object.
inline constexpr const char* sampleAdOrder = R"({
    "interstitialOrder": ["admob", "ours", "unity", "applovinMax", "chartboost", "ironsource"],
    "rewardOrder": ["vungle", "admob", "applovin", "unity", "ironsource", "chartboost"],
    "adProviders": {"admob": true, "applovin": true, "applovinMax": true, "chartboost": true,
                    "ironsource": true, "unity": true, "vungle": true, "adcolony": false},
    "hideGlimmer": [1, {"a": 2}]})";

/// Each with the card that it is on.
inline constexpr std::pair<const char*, const char*> homeButtons[] = {
    {"playPanelLabel.png", "Daily Puzzles"},
    {"frequentFlyerPanelLabel2.png", "Post Cards"},
    {"frequentFlyerPanelLabel2.png", "Coin Collection"},
    {"frequentFlyerPanelLabel2.png", "Statistics"},
    {"morePuzzlesPanelLabel.png", "Destinations"},
    {"morePuzzlesPanelLabel.png", "Bonus Puzzles"},
    {"morePuzzlesPanelLabel.png", "Puzzle Packs"},
    {"storeEtcPanelLabel.png", "Store"},
    {"storeEtcPanelLabel.png", "Settings"},
    {"storeEtcPanelLabel.png", "About Brannic"},
};

// Lists the puzzles kind by kind, each kind in ascending order.
inline std::vector<state::PuzzleId> shippedPuzzles()
{
    using enum state::PuzzleKind;
    std::vector<state::PuzzleId> puzzles;
    // The first pair is spelled out because it fixes the type for the braced ones after it. Daily
    // and sponsored puzzles share one count, so both kinds cover the same range of numbers.
    for (const auto& [kind, count] : {std::pair(regular, state::regularPuzzleCount),
                                      {bonus, state::bonusPuzzleCount},
                                      {inflight, state::inflightPuzzleCount},
                                      {daily, state::backupPuzzleCount},
                                      {sponsored, state::backupPuzzleCount}}) {
        // Numbers start at 1 and include the count itself: a count of 3 gives 1, 2 and 3, and a
        // count of 0 adds nothing.
        for (int number = 1; number <= count; ++number)
            puzzles.push_back({kind, number});
    }
    return puzzles;
}

} // namespace roamly::trials
