// The small flourishes that many screens use.
#pragma once

#include "engine/particles/emitter.h"
#include "ui/vocabulary.h"

namespace roamly::ui {

inline constexpr const char* starArt = "gfx/misc/answerStar.png";

/// The three shipped parameter files, gfx/misc/emitterParams.json and its variants 2 and 3.
enum class Particles { sparkles = 1, burst, confetti };

/// A copy for the caller to override.
engine::EmitterParams emitterParams(Game& game, Particles file = Particles::sparkles);

/// Makes an object transparent at once, and brings it back.
engine::Transition fadeIn(Object& object, Milliseconds time);

struct Swell {
    Size peakSize;
    Size restSize;
    Milliseconds growTime = 600ms;
    Milliseconds settleTime = 200ms;
    Milliseconds delay = 0ms;
};

/// Grows a picture past its size and lets it settle. Returns the settling.
engine::Transition swell(Box& picture, const Swell& how);

/// Two beats of a badge that has news.
void beatTwice(Box& badge, Size peakSize, Size restSize, Milliseconds delay = 0ms);

/// Two rings of stars that fly out from a point and vanish. The sound is the caller's.
void starBurst(Group& parent, int count, double radius, Point centre);
/// The same, but slower, and the stars fade as they land.
void gentleStarBurst(Group& parent, int count, double radius, Point centre);

} // namespace roamly::ui
