// Sparkles that rise from below the screen, across its whole width.
#pragma once

#include "ui/vocabulary.h"

namespace roamly::rewards {

struct ConfettiRise {
    double seconds;
    double gravity;
};

inline constexpr ConfettiRise ticketConfetti{0.75, -5000};
inline constexpr ConfettiRise gentleConfetti{1.25, -800};

/// Starts at once.
void addRisingConfetti(Group& parent, Game& game, const ConfettiRise& rise);

} // namespace roamly::rewards
