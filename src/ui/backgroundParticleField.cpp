/*
 * Works out two emitters for a theme: a lasting field and a short burst that fills the screen at
 * the start. The shipped parameters are first adjusted for the screen, then turned into snow, and
 * then altered for spring, summer or autumn. The burst is derived last from the finished field, so
 * it shares its texture, forces, sizes and lifespan. Nothing is kept between calls; chance enters
 * through the caller's generator alone.
 */
#include "ui/backgroundParticleField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>

namespace roamly::ui {
namespace {

using engine::EmitterParams;

Point drawWind(platform::Random& random)
{
    constexpr std::array gusts{20, 15, 10, 5, -5, -10, -15, -20};
    const int sideways = random.pick(gusts);
    // The cap keeps the wind more sideways than downwards. It matters for the weakest gusts: with
    // 5 or -5 sideways, a draw of 6 is cut to 3.
    const int downwards = std::min(random.between(1, 6), std::abs(sideways) - 2);
    return {static_cast<double>(sideways), static_cast<double>(downwards)};
}

struct ParticleSizes {
    double start;
    double startVariance;
    double finish;
    double finishVariance;
};

void setSizes(EmitterParams& params, const ParticleSizes& sizes)
{
    params.startParticleSize = sizes.start;
    params.startParticleSizeVariance = sizes.startVariance;
    params.finishParticleSize = sizes.finish;
    params.finishParticleSizeVariance = sizes.finishVariance;
}

/// The other themes are changes to this one.
void letSnowFall(EmitterPlan& plan, double density)
{
    EmitterParams& params = plan.params;
    params.sourcePositionVariancex = 384;
    params.sourcePositionVariancey = 20;
    // The 1 added here and in the other themes leaves one particle when the density is 0.
    params.maxParticles = 1.8 * density + 1;
    // A negative duration makes the emitter run without end; the other themes inherit this.
    params.duration = -1;
    params.particleLifespan = 28;
    params.gravityx = 0;
    params.gravityy = 4;
    params.radialAcceleration = 0;
    params.radialAccelVariance = 1;
    setSizes(params, {.start = 9, .startVariance = 1, .finish = 11, .finishVariance = 0});
    plan.position.y = -600;
}

// Turns the snow round: the source moves from above the screen to below it, and the negative
// gravity draws upwards. The width of the source and the endless duration stay as the snow set
// them.
void letPetalsRise(EmitterPlan& plan, double density)
{
    EmitterParams& params = plan.params;
    params.maxParticles = 0.8 * density + 1;
    params.particleLifespan = 50;
    params.gravityy = -1.5;
    params.angleVariance = 45;
    setSizes(params, {.start = 20, .startVariance = 5, .finish = 18, .finishVariance = 0});
    plan.position.y = 600;
}

void letHazeHang(EmitterPlan& plan, double density)
{
    EmitterParams& params = plan.params;
    // A source this tall, centred on the screen and without gravity, lets the haze appear all over
    // instead of coming in from an edge.
    params.sourcePositionVariancey = 580;
    params.maxParticles = 0.75 * density + 1;
    params.particleLifespan = 40;
    params.gravityy = 0;
    params.tangentialAcceleration = 0;
    params.tangentialAccelVariance = 1;
    params.angleVariance = 45;
    setSizes(params, {.start = 8, .startVariance = 2, .finish = 13, .finishVariance = 5});
    plan.position.y = 0;
}

void letLeavesBlow(EmitterPlan& plan, double density, Point wind)
{
    EmitterParams& params = plan.params;
    params.sourcePositionVariancex = 20;
    params.sourcePositionVariancey = 725;
    params.maxParticles = 0.75 * density + 1;
    params.particleLifespan = 30;
    params.gravityx = wind.x;
    params.gravityy = wind.y;
    params.tangentialAcceleration = 1;
    params.tangentialAccelVariance = 3;
    setSizes(params, {.start = 25, .startVariance = 10, .finish = 25, .finishVariance = 10});
    // The leaves start on the side that the wind blows from: a wind of 15 puts the source at -415,
    // beyond the left edge, and one of -15 at 415. This replaces the sideways offset chosen for
    // the screen.
    plan.position = {wind.x > 0 ? -415.0 : 415.0, -250};
}

// Takes the field's parameters by value, so the changes for the burst leave the field as it was.
EmitterPlan fillFor(EmitterParams params, double density)
{
    params.sourcePositionVariancex = 385;
    params.sourcePositionVariancey = 700;
    params.maxParticles = 45 * density + 1;
    params.duration = 0.5;
    return {std::move(params), {0, -100}};
}

} // namespace

ParticleFieldPlan backgroundParticleField(EmitterParams file, Theme theme, int amount,
                                          FieldPlace place, platform::Random& random)
{
    // The power makes low settings sparse and high ones dense: 4 gives 1, 16 gives 32 and 100
    // gives 3125. Dividing by 4.0 keeps the fractions of settings that 4 does not divide.
    const double density = std::pow(amount / 4.0, 2.5);
    // Drawn for all themes, though autumn alone uses it.
    const Point wind = drawWind(random);

    EmitterPlan field{std::move(file), {place == FieldPlace::menu ? 0.0 : -75.0, 0}};
    field.params.textureFileName = fmt::format("gfx/misc/bgDots{}.png", numberOf(theme));
    // Must come before the theme's changes: petals and haze widen the angle again to 45, while
    // snow and leaves keep the single direction set here. On the home screen the file's own angle
    // and speed variance stand.
    if (place != FieldPlace::home) {
        field.params.angle = 90;
        field.params.angleVariance = 0;
        field.params.speedVariance = 0;
    }

    // Winter has no branch below, since the snow is its whole look.
    letSnowFall(field, density);
    if (theme == Theme::spring)
        letPetalsRise(field, density);
    else if (theme == Theme::summer)
        letHazeHang(field, density);
    else if (theme == Theme::autumn)
        letLeavesBlow(field, density, wind);
    return {field, fillFor(field.params, density)};
}

} // namespace roamly::ui
