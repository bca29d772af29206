#pragma once

#include "engine/object.h"
#include "engine/particles/particleCloud.h"

namespace roamly::engine {

/// A source of particles, which move with it. It takes no touches, and it is simulated only when
/// it is drawn, so one that nobody sees costs nothing.
class Emitter : public Object {
public:
    /// The emitter stands still until it is started.
    Emitter(Group& parent, EmitterParams params, Point position);

    /// Emits from now for the parameters' duration.
    void start();
    /// Releases no more; the particles in the air live out their time.
    void stop();

    Rect bounds() const override { return {}; }
    /// Particles may fly anywhere.
    Rect reach() const override;
    /// Until a particle could come into view: one that its last drawing found off the screen or
    /// behind something opaque, or that is yet to be born, asks for no frame.
    Milliseconds showsNothingUntil() const override { return showsNothingUntil_; }

protected:
    void draw(const View& view) override;

private:
    Milliseconds longestLife() const;
    void catchUp();
    /// Notes until when nothing of the cloud could be seen, unless it is known to be seen now.
    void noteWhenSeen(bool isSeen);

    ParticleCloud cloud_;
    std::vector<platform::ParticleQuad> quads_;
    Milliseconds simulatedTo_{0};
    bool isEmitting_ = false;
    /// When emitting stopped, if the simulation has not got there yet.
    Milliseconds emitsUntil_{0};
    Milliseconds showsNothingUntil_{0};
    Task stopping_;
    Task redrawing_;
};

/// Adds an emitter and starts it.
Emitter& addEmitter(Group& parent, EmitterParams params, Point position);

} // namespace roamly::engine
