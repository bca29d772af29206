// The particle effects that several rewards share.
#pragma once

#include "engine/particles/emitterParams.h"
#include "ui/vocabulary.h"

namespace roamly::rewards {

/// The plain sparkle, spread to either side of its emitter.
engine::EmitterParams wideSparkle(Game& game, double spread);
/// Glitters over a free hint's claim button until it is stopped.
engine::EmitterParams claimSparkle(Game& game);

struct ConfettiRise {
    double seconds;
    double gravity;
};

inline constexpr ConfettiRise ticketConfetti{.seconds = 0.75, .gravity = -5000};
inline constexpr ConfettiRise gentleConfetti{.seconds = 1.25, .gravity = -800};

/// Rises at once from below the screen, across its whole width.
void addRisingConfetti(Group& parent, Game& game, const ConfettiRise& rise);

} // namespace roamly::rewards
