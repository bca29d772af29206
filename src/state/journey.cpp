/*
 * Answers where a puzzle belongs among the routes, tiers and packs. All three use the same scheme:
 * a list of running totals that starts with 0, searched for the group of a puzzle and indexed for
 * the puzzles before a group. The lists are filled when the journey is loaded and only read here.
 */
#include "state/journey.h"

#include <algorithm>

namespace roamly::state {
namespace {

/// Entry `number` of a list that is not empty, or the nearest one that exists.
template <class T>
const T& entry(const std::vector<T>& list, int number)
{
    // The list must hold something, or the clamp has no valid range. In a list of five, 0 gives
    // the first entry and 9 the fifth.
    return list[std::clamp<std::ptrdiff_t>(number, 1, std::ssize(list)) - 1];
}

// A list of ends is 0 followed by the last puzzle of each group.

int groupCount(const std::vector<int>& ends)
{
    return static_cast<int>(ends.size()) - 1;
}

int lastPuzzleBefore(const std::vector<int>& ends, int group)
{
    // Entry `group` is the end of the group before, as the list starts with 0. For ends of 0, 10,
    // 25, group 2 gives 10. Without the minimum, group 3 would give 25, the end of the last group,
    // instead of 10.
    return entry(ends, std::min(group, groupCount(ends)));
}

int groupOf(const std::vector<int>& ends, int puzzle)
{
    if (puzzle < 1 || puzzle > ends.back())
        return groupCount(ends);
    // The first end that is not below the puzzle marks its group: with 0, 10, 25, puzzle 10 is in
    // group 1 and puzzle 11 in group 2. A group without puzzles repeats the end before it and is
    // never chosen.
    return static_cast<int>(std::ranges::lower_bound(ends, puzzle) - ends.begin());
}

} // namespace

const Route& Journey::route(int route) const
{
    return entry(routes_, route);
}

int Journey::lastPuzzleBeforeRoute(int route) const
{
    return lastPuzzleBefore(routeEnds_, route);
}

int Journey::lastPuzzleOfRoute(int route) const
{
    return lastPuzzleBeforeRoute(route) + entry(routes_, route).puzzlesInPack;
}

int Journey::determinePuzzlePack(int puzzle) const
{
    return groupOf(routeEnds_, puzzle);
}

int Journey::determinePuzzleDistanceNumber(int puzzle, int route) const
{
    return puzzle - lastPuzzleBeforeRoute(route);
}

const std::string& Journey::flightStage(int route, int leg) const
{
    const std::vector<int> stages = getFlightStagePicker(entry(routes_, route).puzzlesInPack);
    // The result refers to flightStages_, not to the local list, so it outlives this call.
    return entry(flightStages_, entry(stages, leg));
}

const Tier& Journey::tier(int tier) const
{
    return entry(tiers_, tier);
}

int Journey::lastBonusPuzzleBeforeTier(int tier) const
{
    return lastPuzzleBefore(tierEnds_, tier);
}

int Journey::determineTierNumber(int bonusPuzzle) const
{
    return groupOf(tierEnds_, bonusPuzzle);
}

int Journey::determinePerkNameNumber(int bonusPuzzle, int tier) const
{
    const std::vector<int>& numbers = entry(tiers_, tier).perkNameNumber;
    // A tier without bonus puzzles has no numbers, and entry can't take an empty list.
    return numbers.empty() ? 1 : entry(numbers, bonusPuzzle - lastBonusPuzzleBeforeTier(tier));
}

const std::string& Journey::perkNameOf(int bonusPuzzle) const
{
    return entry(perkNames_,
                 determinePerkNameNumber(bonusPuzzle, determineTierNumber(bonusPuzzle)));
}

int Journey::tierReachedBy(int miles) const
{
    // The index of the first tier beyond the miles is also the count of tiers reached. With
    // thresholds 0, 1000, 5000, exactly 1000 miles give 2. The search relies on ascending
    // thresholds, which readTiers enforces.
    const auto firstBeyond = std::ranges::upper_bound(tiers_, miles, {}, &Tier::milage);
    return std::max(1, static_cast<int>(firstBeyond - tiers_.begin()));
}

TierStanding Journey::determineNextFrequentFlyerTierMilage(int miles, int savedTier) const
{
    const int reached = tierReachedBy(miles);
    // The saved tier is raised to the one reached or kept if higher, but never passes the last.
    // Its next threshold therefore lies beyond the miles, and the distance is above 0.
    TierStanding standing{.isNewTier = reached > savedTier,
                          .tier = std::clamp(savedTier, reached, tierCount())};
    if (standing.tier < tierCount())
        standing.milesToNextTier = tier(standing.tier + 1).milage - miles;
    return standing;
}

const MagazinePack& Journey::pack(int pack) const
{
    return entry(packs_, pack);
}

int Journey::lastInflightPuzzleBeforePack(int pack) const
{
    return lastPuzzleBefore(packEnds_, pack);
}

int Journey::determinePuzzlePackLocationNumber(int inflightPuzzle) const
{
    return groupOf(packEnds_, inflightPuzzle);
}

int Journey::determineActivityNameNumber(int inflightPuzzle, int pack) const
{
    // Each pack starts again at the first activity name, so packs share titles.
    return inflightPuzzle - lastInflightPuzzleBeforePack(pack);
}

const std::string& Journey::activityNameOf(int inflightPuzzle) const
{
    const int pack = determinePuzzlePackLocationNumber(inflightPuzzle);
    return entry(activityNames_, determineActivityNameNumber(inflightPuzzle, pack));
}

} // namespace roamly::state
