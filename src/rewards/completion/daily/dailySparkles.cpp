/*
 * Prepares the emitter settings for the Daily panel's effects and leaves adding the emitters to
 * the callers. Each effect starts from the settings that ui::emitterParams returns and overrides
 * some fields, so a change there also reaches whatever is not set here.
 */
#include "rewards/completion/daily/dailySparkles.h"

#include "ui/effects.h"

namespace roamly::rewards {
namespace {

using engine::EmitterParams;

struct Burst {
    double particles;
    double duration;
    double lifespan;
};

// The time and the counter share this look and differ only in amount and timing. Without gravity
// or sideways spread at the source, the particles stay close to the figure.
EmitterParams figureSparkle(Game& game, const Burst& burst)
{
    EmitterParams params = ui::emitterParams(game, ui::Particles::confetti);
    params.maxParticles = burst.particles;
    params.duration = burst.duration;
    params.particleLifespan = burst.lifespan;
    params.speed = 200;
    params.sourcePositionVariancex = 0;
    params.gravityy = 0;
    params.startParticleSize = 20;
    params.finishParticleSize = 15;
    return params;
}

} // namespace

EmitterParams timeSparkle(Game& game)
{
    return figureSparkle(game, {.particles = 30, .duration = 0.4, .lifespan = 0.15});
}

EmitterParams counterSparkle(Game& game)
{
    return figureSparkle(game, {.particles = 15, .duration = 0.5, .lifespan = 0.2});
}

EmitterParams checkSparkle(Game& game)
{
    EmitterParams params = ui::emitterParams(game);
    params.duration = 1.5;
    return params;
}

EmitterParams coinSparkle(Game& game, const std::string& coinArt)
{
    EmitterParams params = ui::emitterParams(game, ui::Particles::confetti);
    params.textureFileName = coinArt;
    params.maxParticles = 300;
    params.duration = 0.5;
    params.gravityy = 0;
    params.particleLifespan = 1;
    return params;
}

// Unlike coinSparkle, this keeps the preset's gravity and lifespan, so the coins move as the
// confetti does. The variance lets them start at sizes from 90 to 110.
EmitterParams coinShower(Game& game, const std::string& coinArt)
{
    EmitterParams params = ui::emitterParams(game, ui::Particles::confetti);
    params.textureFileName = coinArt;
    params.startParticleSize = 100;
    params.startParticleSizeVariance = 10;
    params.finishParticleSize = 90;
    params.finishParticleSizeVariance = 10;
    params.maxParticles = 1000;
    params.duration = 1;
    return params;
}

} // namespace roamly::rewards
