#include "engine/particles/emitter.h"

#include "engine/sight.h"
#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace roamly::engine {
namespace {

using Seconds = std::chrono::duration<double>;

/// Small enough to follow the edges of what covers particles, large enough to be quick to make.
constexpr double coverCellSide = 24;
/// Only so large a cloud repays looking for what covers it.
constexpr std::size_t coveredCloudSize = 500;

/// How much simulating ahead, in particles times steps, may go into finding when a cloud that
/// nobody sees could next be seen.
constexpr std::size_t lookAheadBudget = 20'000;
/// A cloud of no more particles than this is worth looking under, one box at a time for so many
/// boxes, and then by mapping all that covers it. In a larger one, a particle on the screen is
/// taken to be seen, since the looking would cost more in each frame than it would save.
constexpr std::size_t boxesLookedUp = 8;

Milliseconds fromSeconds(double seconds)
{
    return std::chrono::round<Milliseconds>(Seconds(seconds));
}

/// Whether a box around an emitter could be seen: inside the part of the screen where the emitter
/// shows, and, in a sparse cloud, not wholly under something opaque drawn after it.
class ParticleSight {
public:
    ParticleSight(const Emitter& emitter, std::size_t particles)
        : emitter_(emitter), area_(shownArea(emitter)), isSparse_(particles <= boxesLookedUp)
    {
    }

    bool operator()(const Rect& box)
    {
        const Rect part = box.intersection(area_);
        if (part.isEmpty())
            return false;
        if (!isSparse_)
            return true;
        if (lookUps_ < boxesLookedUp) {
            ++lookUps_;
            return mayBeSeen(emitter_, emitter_.toParent().boundsOf(part));
        }
        if (!cover_)
            cover_.emplace(emitter_, area_, coverCellSide);
        return !cover_->hides(part);
    }

private:
    const Emitter& emitter_;
    Rect area_;
    bool isSparse_;
    std::size_t lookUps_ = 0;
    std::optional<Cover> cover_;
};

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
    showsNothingUntil_ = {};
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
    if (cloud_.count() == 0 || !view.toPixels.isInvertible()) {
        noteWhenSeen(false);
        return;
    }
    quads_.clear();
    const Rect area = view.toPixels.inverse().boundsOf(view.clip);
    // A screen often stands much of its content in front of its particles.
    const bool isLarge = cloud_.count() >= coveredCloudSize;
    const Cover cover(*this, isLarge ? area : Rect{}, coverCellSide);
    cloud_.collect(
        area, view.alpha, [&cover](const Rect& box) { return cover.hides(box); }, quads_);
    // What was looked for under a cover, and kept, could be seen.
    noteWhenSeen(isLarge && !quads_.empty());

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

void Emitter::noteWhenSeen(bool isSeen)
{
    // Whatever brings into view an emitter that is off the screen or under something opaque is
    // drawn, and the emitter with it.
    if (isSeen || !mayBeSeen(*this)) {
        showsNothingUntil_ = {};
        return;
    }
    ParticleSight sight(*this, static_cast<std::size_t>(cloud_.params().maxParticles));
    // Until then, the simulation will take the same steps as the look ahead.
    const double seconds = cloud_.secondsUnseen(isEmitting_, Seconds(longestLife()).count(),
                                                lookAheadBudget, std::ref(sight));
    showsNothingUntil_ = std::isinf(seconds)
                             ? Milliseconds::max()
                             : stage().now() + std::chrono::floor<Milliseconds>(Seconds(seconds));
}

Emitter& addEmitter(Group& parent, EmitterParams params, Point position)
{
    auto& emitter = parent.add<Emitter>(std::move(params), position);
    emitter.start();
    return emitter;
}

} // namespace roamly::engine
