#pragma once

#include "engine/particles/emitterParams.h"
#include "platform/canvas.h"
#include "platform/random.h"

#include <functional>
#include <vector>

namespace roamly::engine {

/// The particles of one emitter and their physics, in units around the emitter.
class ParticleCloud {
public:
    ParticleCloud(EmitterParams params, std::uint64_t seed);

    const EmitterParams& params() const { return params_; }
    std::size_t count() const { return particles_.size(); }

    /// Ages every particle, releasing new ones on the way while `isEmitting`.
    void simulate(double seconds, bool isEmitting);
    /// Appends the particles that lie in an area, but for those that something hides whole.
    void collect(const Rect& area, double opacity, const std::function<bool(const Rect&)>& isHidden,
                 std::vector<platform::ParticleQuad>& quads) const;

    /// Whether a box around the emitter could be seen.
    using Sight = std::function<bool(const Rect&)>;
    /// How long nothing of the cloud could be seen, in seconds, found by simulating a copy ahead in
    /// the steps that `simulate` takes when nothing breaks them up: 0 when a particle could be seen
    /// now, and infinity when the cloud dies out unseen. It looks no further than `horizon`, and
    /// stops at the step that would take it past `budget` particle-steps.
    double secondsUnseen(bool isEmitting, double horizon, std::size_t budget,
                         const Sight& mayBeSeen) const;

private:
    template <class T>
    struct Span {
        T start;
        T finish;
    };

    struct Particle {
        Point position;
        Point velocity;
        double radial = 0;
        double tangential = 0;
        double age = 0;
        double lifespan = 0;
        Span<double> size;
        Span<double> rotation;
        Span<Color> color;
    };

    /// Whether a particle could be seen where it is, or wherever it could have been within the
    /// last `seconds`.
    bool anySeen(const Sight& mayBeSeen, double seconds) const;
    void move(Particle& particle, double seconds) const;
    void release(double seconds);
    Particle makeParticle();
    double vary(double value, double variance);
    Color vary(const Color& color, const Color& variance);

    EmitterParams params_;
    platform::Random random_;
    std::vector<Particle> particles_;
    /// Particles due but not yet released. It starts at one, so that even a slow emitter shows.
    double owed_ = 1;
};

} // namespace roamly::engine
