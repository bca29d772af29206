#include "engine/particles/emitter.h"

#include "engine/sight.h"
#include "engine/stage.h"

#include <algorithm>

namespace roamly::engine {
namespace {

using Seconds = std::chrono::duration<double>;

/// Small enough to follow the edges of what covers particles, large enough to be quick to make.
constexpr double coverCellSide = 24;
/// Only so large a cloud repays looking for what covers it.
constexpr std::size_t coveredCloudSize = 500;

Milliseconds fromSeconds(double seconds)
{
    return std::chrono::round<Milliseconds>(Seconds(seconds));
}

} // namespace

Emitter::Emitter(Group& parent, EmitterParams params, Point position)
    : Object(parent), cloud_(std::move(params), stage().effectsRandom().next())
{
    this->position = position;
    stage().images().check(cloud_.params().textureFileName);
}

void Emitter::start()
{
    catchUp();
    isEmitting_ = true;
    stopping_.cancel();
    if (cloud_.params().duration >= 0)
        stopping_ = after(fromSeconds(cloud_.params().duration), [this] { stop(); });
    if (!redrawing_.isPending())
        redrawing_ = eachFrame([](Milliseconds) {});
}

void Emitter::stop()
{
    if (!isEmitting_)
        return;
    isEmitting_ = false;
    emitsUntil_ = stage().now();
    stopping_.cancel();
    stopping_ = after(longestLife(), [this] { redrawing_.cancel(); });
}

void Emitter::draw(const View& view)
{
    catchUp();
    if (cloud_.count() == 0 || !view.toPixels.isInvertible())
        return;
    quads_.clear();
    const Rect area = view.toPixels.inverse().boundsOf(view.clip);
    // A screen often stands much of its content in front of its particles.
    const bool isLarge = cloud_.count() >= coveredCloudSize;
    const Cover cover(*this, isLarge ? area : Rect{}, coverCellSide);
    cloud_.collect(
        area, view.alpha, [&cover](const Rect& box) { return cover.hides(box); }, quads_);

    const EmitterParams& params = cloud_.params();
    const auto texture = stage().images().fileFor(params.textureFileName, stage().contentScale());
    const auto blend = params.isAdditive ? platform::Blend::additive : platform::Blend::normal;
    if (texture && !view.canvas.drawParticles(*texture, quads_, view.toPixels, blend))
        stage().images().giveUpOn(params.textureFileName);
}

Rect Emitter::reach() const
{
    constexpr double everywhere = 1e9;
    return {-everywhere, -everywhere, 2 * everywhere, 2 * everywhere};
}

Milliseconds Emitter::longestLife() const
{
    return fromSeconds(cloud_.params().particleLifespan + cloud_.params().particleLifespanVariance);
}

void Emitter::catchUp()
{
    const Milliseconds now = stage().now();
    // Nothing born before this is alive any more, so the time before it need not be played.
    const Milliseconds from = std::max(simulatedTo_, now - longestLife());
    const Milliseconds lastRelease = isEmitting_ ? now : std::clamp(emitsUntil_, from, now);
    cloud_.simulate(Seconds(lastRelease - from).count(), true);
    cloud_.simulate(Seconds(now - lastRelease).count(), false);
    simulatedTo_ = now;
}

Emitter& addEmitter(Group& parent, EmitterParams params, Point position)
{
    auto& emitter = parent.add<Emitter>(std::move(params), position);
    emitter.start();
    return emitter;
}

} // namespace roamly::engine
