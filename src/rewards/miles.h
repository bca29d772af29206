// Frequent-flyer miles and what they earn: tiers and free hints. The caller saves the record.
#pragma once

#include "state/backupData.h"
#include "state/journey.h"

namespace roamly::rewards {

using state::TierStanding;

/// What a puzzle of the day is worth.
inline constexpr int milesOfTheDay = 500;

/// Counts miles towards the next tier and the next hint. Negative miles take a grant back.
void addMiles(state::GameSettings& settings, int miles);

/// Stores the tier that the miles have reached.
TierStanding checkTier(state::GameSettings& settings, const state::Journey& journey);
/// As `checkTier`, and a new tier's bonus puzzles are marked as waiting.
TierStanding awardTier(state::GameSettings& settings, const state::Journey& journey);

/// `addMiles`, then `awardTier`.
TierStanding grantMiles(state::GameSettings& settings, const state::Journey& journey, int miles);

void copyMiles(const state::GameSettings& settings, state::BackupData& backup);

/// The free hints that miles have earned, and where the count stands once they are taken.
struct HintClaim {
    int hints = 0;
    int milesToNextHint = 0;
    /// More was owed than one claim pays out, and the rest is dropped.
    bool isCapped = false;

    friend bool operator==(const HintClaim&, const HintClaim&) = default;
};

HintClaim pendingClaim(int milesToNextHint);

} // namespace roamly::rewards
