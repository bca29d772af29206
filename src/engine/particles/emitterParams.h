// The settings of a particle emitter, named as in its parameter file. Times are seconds, and each
// "variance" is how far a particle's own value may lie to either side.
#pragma once

#include "engine/units.h"

#include <optional>
#include <string>

namespace roamly::engine {

struct EmitterParams {
    std::string textureFileName;
    /// The emitter releases maxParticles / particleLifespan particles a second.
    double maxParticles = 0;
    /// How long it emits; negative for no end.
    double duration = -1;
    double particleLifespan = 1;
    double particleLifespanVariance = 0;

    double sourcePositionVariancex = 0;
    double sourcePositionVariancey = 0;
    /// Degrees clockwise from the right.
    double angle = 0;
    double angleVariance = 0;
    double speed = 0;
    double speedVariance = 0;

    double gravityx = 0;
    double gravityy = 0;
    /// Away from the emitter, and around it.
    double radialAcceleration = 0;
    double radialAccelVariance = 0;
    double tangentialAcceleration = 0;
    double tangentialAccelVariance = 0;

    double startParticleSize = 0;
    double startParticleSizeVariance = 0;
    double finishParticleSize = 0;
    double finishParticleSizeVariance = 0;
    double rotationStart = 0;
    double rotationStartVariance = 0;
    double rotationEnd = 0;
    double rotationEndVariance = 0;

    Color startColor{1, 1, 1, 1};
    Color startColorVariance{0, 0, 0, 0};
    Color finishColor{1, 1, 1, 1};
    Color finishColorVariance{0, 0, 0, 0};
    bool isAdditive = false;
};

/// Reads a flat JSON object. A key that is absent or of the wrong type keeps its default.
std::optional<EmitterParams> parseEmitterParams(std::string_view json);

} // namespace roamly::engine
