// What drifts over each theme's backdrop: snow, petals, haze or leaves.
#pragma once

#include "engine/particles/emitterParams.h"
#include "platform/random.h"
#include "ui/vocabulary.h"

namespace roamly::ui {

/// The field differs a little between screens.
enum class FieldPlace { home, puzzle, menu };

struct EmitterPlan {
    engine::EmitterParams params;
    Point position;
};

struct ParticleFieldPlan {
    /// Runs without end from an edge of the screen.
    EmitterPlan field;
    /// A short burst all over the screen, so that it does not start empty.
    EmitterPlan fill;
};

/// `amount` is the player's setting, from 0 to 100; `file` the shipped parameters.
ParticleFieldPlan backgroundParticleField(engine::EmitterParams file, Theme theme, int amount,
                                          FieldPlace place, platform::Random& random);

} // namespace roamly::ui
