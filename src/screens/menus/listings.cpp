/*
 * Turns the journey's structure and a player's saved progress into plain rows for the menus,
 * without drawing anything. Legs, perks and activities count from 1 within their group and are
 * converted to puzzle numbers that run on from group to group. Routes and legs are judged by the
 * resume puzzle, perks and activities by the progress of each puzzle. The first unfinished row
 * then sets the house ad's slot for legs and perks, and the opening scroll for activities.
 */
#include "screens/menus/listings.h"

#include "state/progressRules.h"

#include <algorithm>
#include <optional>

namespace roamly::screens {
namespace {

using state::GameData;
using state::Journey;

/// The five colours in turn, each for a run of rows.
int colorInRuns(int place, int runLength)
{
    // With runs of 3, places 1 to 3 give colour 1, places 13 to 15 give 5, and place 16 starts
    // again at 1.
    return (place - 1) / runLength % 5 + 1;
}

/// Departure, cruise, rest and arrival each have a colour.
int flightStageColor(int stage)
{
    if (stage < 7)
        return 3;
    if (stage < 12)
        return 1;
    return stage < 14 ? 4 : 2;
}

/// Places count from 1.
std::optional<int> firstUnfinished(const std::vector<MenuRow>& rows, int fromPlace = 1)
{
    for (int place = fromPlace; place <= std::ssize(rows); ++place) {
        if (!rows[place - 1].isDone)
            return place;
    }
    return std::nullopt;
}

/// The first few slots are in view without any scrolling.
double offsetOfSlot(int slot, int slotsInView)
{
    // With 5 in view, slot 5 gives 0 and slot 6 gives 350.
    return slot > slotsInView ? 100 * slot - 250 : 0;
}

} // namespace

int currentRoute(const Journey& journey, const GameData& gameData)
{
    const std::vector<int>& routeEnds = journey.determineLastPuzzleInPreviousPack();
    // Finds how many ends are at or below the highest puzzle solved. With ends 0, 10 and 20, a
    // highest of 9 gives route 1, and 10 gives route 2. The max keeps the result at 1 when no end
    // is passed.
    const auto passed = std::ranges::upper_bound(routeEnds, gameData.highestPuzzleSolved);
    return std::max(1, static_cast<int>(passed - routeEnds.begin()));
}

MenuRow routeRow(const Journey& journey, const GameData& gameData, int route)
{
    const int color = colorInRuns(route, 3);
    if (route > journey.routeCount())
        return {.number = route, .label = "Coming Soon...", .color = color, .isLocked = true};

    // If route 1 ends at puzzle 10, a next puzzle of 11 marks it done and opens route 2. At 10,
    // route 1 is unfinished and route 2 locked.
    const int nextPuzzle = gameData.resumePuzzle.puzzleFileNumber;
    return {.number = route,
            .label = journey.route(route).endCity,
            .color = color,
            .isDone = journey.lastPuzzleOfRoute(route) < nextPuzzle,
            .isLocked = route != 1 && journey.lastPuzzleBeforeRoute(route) >= nextPuzzle};
}

Listing listRoutes(const Journey& journey, const GameData& gameData)
{
    Listing listing{.houseAdSlot = 4};
    for (int route = 1; route <= journey.routeCount(); ++route)
        listing.rows.push_back(routeRow(journey, gameData, route));
    return listing;
}

Listing listLegs(const Journey& journey, const GameData& gameData, int route)
{
    const int nextPuzzle = gameData.resumePuzzle.puzzleFileNumber;
    const int legs = journey.route(route).puzzlesInPack;
    const std::vector<int> stages = state::getFlightStagePicker(legs);

    Listing listing;
    for (int leg = 1; leg <= legs; ++leg) {
        const int puzzle = journey.lastPuzzleBeforeRoute(route) + leg;
        // A leg past the end of the stage list takes the last stage, so the list must not be
        // empty.
        const int stage = leg <= std::ssize(stages) ? stages[leg - 1] : stages.back();
        listing.rows.push_back({.number = puzzle,
                                .label = journey.flightStage(route, leg),
                                .color = flightStageColor(stage),
                                .isDone = puzzle < nextPuzzle,
                                .isLocked = puzzle != 1 && puzzle > nextPuzzle});
    }
    // If puzzle 13 is next on a route that starts at 11, the ad takes slot 3 and that leg moves to
    // slot 4. On a finished route the ad takes slot 4.
    listing.houseAdSlot = firstUnfinished(listing.rows).value_or(4);
    listing.startOffset = offsetOfSlot(listing.houseAdSlot, 5);
    return listing;
}

Listing listTiers(const Journey& journey, const GameData& gameData)
{
    const int reached = gameData.settings.frequentFlyerTier;
    Listing listing;
    for (int tier = 2; tier <= journey.tierCount(); ++tier) {
        // A tier is done when it has no unfinished perk, which also holds for a tier without
        // perks.
        listing.rows.push_back({.number = tier,
                                .label = journey.tier(tier).frequentFlyerTierName,
                                .color = colorInRuns(tier, 3),
                                .isDone = !firstUnfinished(listPerks(journey, gameData, tier).rows),
                                .isLocked = tier > reached});
    }
    // Rows start at the second tier, so this is the place just below the highest one reached.
    listing.houseAdSlot = std::max(reached, 2);
    // Reaching tier 4 leaves the list at the top, and tier 5 scrolls it by 250.
    listing.startOffset = offsetOfSlot(listing.houseAdSlot, 4);
    return listing;
}

Listing listPerks(const Journey& journey, const GameData& gameData, int tier)
{
    Listing listing;
    for (int perk = 1; perk <= journey.tier(tier).highestPerk; ++perk) {
        const int puzzle = journey.lastBonusPuzzleBeforeTier(tier) + perk;
        listing.rows.push_back({.number = puzzle,
                                .label = journey.perkNameOf(puzzle),
                                .color = colorInRuns(perk, 2),
                                .isDone = state::bonusProgress(gameData, puzzle).isSolved()});
    }
    listing.houseAdSlot = firstUnfinished(listing.rows).value_or(3);
    listing.startOffset = offsetOfSlot(listing.houseAdSlot, 4);
    return listing;
}

Listing listActivities(const Journey& journey, const GameData& gameData, int pack)
{
    // If the fifth activity is the next unfinished one, the offset is 131 * 5 - 200 = 455. If
    // there is none, the empty optional compares as less than 2 and is not read.
    Listing listing;
    for (int activity = 1; activity <= journey.pack(pack).packQuantity; ++activity) {
        const int puzzle = journey.lastInflightPuzzleBeforePack(pack) + activity;
        listing.rows.push_back({.number = puzzle,
                                .label = journey.activityNameOf(puzzle),
                                .isDone = state::inflightProgress(gameData, puzzle).isSolved()});
    }
    // A player who skipped only the first activity is still taken to where they left off.
    if (const auto next = firstUnfinished(listing.rows, 2); next > 2)
        listing.startOffset = 131 * *next - 200;
    return listing;
}

} // namespace roamly::screens
