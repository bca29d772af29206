/*
 * Steps the particles of one emitter through time in short slices and turns them into quads. In
 * each slice `simulate` moves the living, drops those whose time is up, then releases new ones.
 * Size, rotation and colour are not stepped: they are worked out from a particle's age when they
 * are needed. `secondsUnseen` runs the same simulation on a copy, so looking ahead leaves the
 * cloud itself as it was.
 */
#include "engine/particles/particleCloud.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace roamly::engine {
namespace {

// In seconds. A longer time is cut up: 0.12 is simulated as 0.05, 0.05 and 0.02.
constexpr double longestStep = 0.05;

double mix(double from, double to, double share)
{
    return from + (to - from) * share;
}

double length(Point vector)
{
    return std::hypot(vector.x, vector.y);
}

/// Wider than the square of a side turned on its corner.
Rect reachAround(Point centre, double side)
{
    // The diagonal of a square is about 1.42 times its side, so 1.5 holds it at any angle.
    return Rect::around(centre, Size{side, side} * 1.5);
}

Color mix(const Color& from, const Color& to, double share)
{
    return {mix(from.red, to.red, share), mix(from.green, to.green, share),
            mix(from.blue, to.blue, share), mix(from.alpha, to.alpha, share)};
}

} // namespace

ParticleCloud::ParticleCloud(EmitterParams params, std::uint64_t seed)
    : params_(std::move(params)), random_(seed)
{
}

void ParticleCloud::simulate(double seconds, bool isEmitting)
{
    // With nothing emitted and nothing alive, the remaining time would change nothing and is
    // skipped.
    while (seconds > 0 && (isEmitting || !particles_.empty())) {
        const double step = std::min(seconds, longestStep);
        for (Particle& particle : particles_)
            move(particle, step);
        // Goes before the release, so that the places of the dead are free again under
        // `maxParticles` within the same step.
        std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifespan; });
        if (isEmitting)
            release(step);
        seconds -= step;
    }
}

void ParticleCloud::collect(const Rect& area, double opacity,
                            const std::function<bool(const Rect&)>& isHidden,
                            std::vector<platform::ParticleQuad>& quads) const
{
    for (const Particle& particle : particles_) {
        // From 0 up to but not including 1: `simulate` and `release` keep only particles younger
        // than their lifespan, which also makes the divisor positive.
        const double share = particle.age / particle.lifespan;
        const double size = mix(particle.size.start, particle.size.finish, share);
        const Rect reach = reachAround(particle.position, size);
        if (reach.intersection(area).isEmpty() || isHidden(reach))
            continue;
        quads.push_back({particle.position, size,
                         mix(particle.rotation.start, particle.rotation.finish, share),
                         mix(particle.color.start, particle.color.finish, share).faded(opacity)});
    }
}

double ParticleCloud::secondsUnseen(bool isEmitting, double horizon, std::size_t budget,
                                    const Sight& mayBeSeen) const
{
    if (anySeen(mayBeSeen, 0))
        return 0;
    ParticleCloud ahead = *this;
    // `ahead` stands at `time` when a pass begins. If a particle first shows at the end of the
    // third step, the answer is 0.1, the start of that step.
    for (double time = 0; time < horizon; time += longestStep) {
        if (!isEmitting && ahead.particles_.empty())
            return std::numeric_limits<double>::infinity();
        // Checked before the subtraction, as `budget` is unsigned and would wrap round. With a
        // budget of 250 and a steady 100 particles, two steps are paid for and the answer is 0.1.
        if (ahead.particles_.size() > budget)
            return time;
        budget -= ahead.particles_.size();
        ahead.simulate(longestStep, isEmitting);
        // Seen at the end of a step, it may show from the step's start.
        if (ahead.anySeen(mayBeSeen, longestStep))
            return time;
    }
    return horizon;
}

bool ParticleCloud::anySeen(const Sight& mayBeSeen, double seconds) const
{
    const double steadyPull = length({params_.gravityx, params_.gravityy});
    return std::ranges::any_of(particles_, [&](const Particle& particle) {
        // The pulls are added up as if all pointed one way, which bounds them whatever their
        // directions. At speed 100 and pull 200, a step of 0.05 gives a travel of at most (100 +
        // 10) * 0.05 = 5.5, and the box grows by that much on either side.
        const double pull = steadyPull + std::abs(particle.radial) + std::abs(particle.tangential);
        // However it was born or turned within that time.
        const double travel = (length(particle.velocity) + pull * seconds) * seconds;
        const double size =
            mix(particle.size.start, particle.size.finish, particle.age / particle.lifespan);
        return mayBeSeen(reachAround(particle.position, std::abs(size) + 2 * travel));
    });
}

void ParticleCloud::move(Particle& particle, double seconds) const
{
    const Point at = particle.position;
    const double distance = std::sqrt(at.x * at.x + at.y * at.y);
    // A particle right on the emitter has no outward direction. The zero vector leaves it to
    // gravity alone and avoids a division by zero.
    const Point outwards = distance > 0 ? at * (1 / distance) : Point{};
    const Point acceleration = Point{params_.gravityx, params_.gravityy} +
                               outwards * particle.radial +
                               Point{-outwards.y, outwards.x} * particle.tangential;
    // The position must be set first, as it needs the velocity from the start of the step. From
    // rest, an acceleration of 100 over 0.05 seconds moves a particle by 0.125 and leaves it at
    // speed 5.
    particle.position = at + (particle.velocity + acceleration * (seconds / 2)) * seconds;
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.age += seconds;
}

void ParticleCloud::release(double seconds)
{
    if (params_.particleLifespan <= 0)
        return;
    // The fraction is carried from step to step. With 30 particles and a lifespan of 2, each step
    // of 0.05 adds 0.75: the first makes 1.75 and releases one, the second makes 1.5 and releases
    // another.
    owed_ += params_.maxParticles / params_.particleLifespan * seconds;
    for (; owed_ >= 1; owed_ -= 1) {
        // A full cloud still pays off what is owed; otherwise the debt would pile up and burst out
        // once there was room.
        if (static_cast<double>(particles_.size() + 1) > params_.maxParticles)
            continue;
        // Each was born at some moment of the step, or they would leave in rings.
        Particle particle = makeParticle();
        move(particle, random_.uniform(0, seconds));
        if (particle.age < particle.lifespan)
            particles_.push_back(particle);
    }
}

ParticleCloud::Particle ParticleCloud::makeParticle()
{
    const EmitterParams& p = params_;
    const Transform heading = Transform::rotation(vary(p.angle, p.angleVariance));
    // Braces evaluate their members in the order written, and each draws from `random_`, so
    // reordering them changes the particles that a seed gives.
    return {
        .position = {vary(0, p.sourcePositionVariancex), vary(0, p.sourcePositionVariancey)},
        .velocity = heading({vary(p.speed, p.speedVariance), 0}),
        .radial = vary(p.radialAcceleration, p.radialAccelVariance),
        .tangential = vary(p.tangentialAcceleration, p.tangentialAccelVariance),
        .lifespan = vary(p.particleLifespan, p.particleLifespanVariance),
        .size = {vary(p.startParticleSize, p.startParticleSizeVariance),
                 vary(p.finishParticleSize, p.finishParticleSizeVariance)},
        .rotation = {vary(p.rotationStart, p.rotationStartVariance),
                     vary(p.rotationEnd, p.rotationEndVariance)},
        .color = {vary(p.startColor, p.startColorVariance),
                  vary(p.finishColor, p.finishColorVariance)},
    };
}

double ParticleCloud::vary(double value, double variance)
{
    return value + variance * random_.uniform(-1, 1);
}

Color ParticleCloud::vary(const Color& color, const Color& variance)
{
    const auto channel = [this](double value, double spread) {
        // A varied channel can leave the range of a colour: 0.9 with a spread of 0.3 may reach
        // 1.2, which is held at 1.
        return std::clamp(vary(value, spread), 0.0, 1.0);
    };
    return {channel(color.red, variance.red), channel(color.green, variance.green),
            channel(color.blue, variance.blue), channel(color.alpha, variance.alpha)};
}

} // namespace roamly::engine
