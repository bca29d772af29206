/*
 * Keeps the mile total and the countdown to the next free hint in the settings record, and turns
 * both into rewards. A grant moves the two counts first and then looks up the tier, so the tier
 * follows from the new total. The claim is worked out from the countdown alone and changes no
 * record.
 */
#include "rewards/miles.h"

#include <algorithm>

namespace roamly::rewards {
namespace {

constexpr int mostHintsInAClaim = 2;
/// What a deficit too large for one claim is counted as.
constexpr int cappedDeficit = 9999;

} // namespace

void addMiles(state::GameSettings& settings, int miles)
{
    settings.milesEarned = std::max(state::raised(settings.milesEarned, miles), 0);
    // No floor here, unlike the total: a countdown at or below zero is how earned hints are
    // remembered until they are claimed.
    settings.milesToNextHint = state::raised(settings.milesToNextHint, -miles);
}

TierStanding checkTier(state::GameSettings& settings, const state::Journey& journey)
{
    const TierStanding standing = journey.determineNextFrequentFlyerTierMilage(
        settings.milesEarned, settings.frequentFlyerTier);
    settings.frequentFlyerTier = standing.tier;
    return standing;
}

TierStanding awardTier(state::GameSettings& settings, const state::Journey& journey)
{
    const TierStanding standing = checkTier(settings, journey);
    // Only raised here, so a later check that finds no new tier leaves waiting puzzles marked.
    if (standing.isNewTier)
        settings.newFFPuzzles = true;
    return standing;
}

TierStanding grantMiles(state::GameSettings& settings, const state::Journey& journey, int miles)
{
    addMiles(settings, miles);
    return awardTier(settings, journey);
}

void copyMiles(const state::GameSettings& settings, state::BackupData& backup)
{
    backup.milesEarned = settings.milesEarned;
    backup.milesToNextHint = settings.milesToNextHint;
}

HintClaim pendingClaim(int milesToNextHint)
{
    using state::milesForFreeHint;
    if (milesToNextHint > 0)
        return {0, milesToNextHint};

    const bool isCapped = -milesToNextHint >= mostHintsInAClaim * milesForFreeHint;
    const int deficit = isCapped ? cappedDeficit : -milesToNextHint;
    // The extra one is the hint that falls due at zero: a countdown of 0 gives one hint and a full
    // milesForFreeHint to go. So the new countdown is always above zero.
    const int hints = deficit / milesForFreeHint + 1;
    return {hints, hints * milesForFreeHint - deficit, isCapped};
}

} // namespace roamly::rewards
