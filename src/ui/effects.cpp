#include "ui/effects.h"

#include "platform/console.h"
#include "ui/game.h"
#include "ui/style.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::ui {
namespace {

/// Reads each parameter file once.
class EmitterFiles {
public:
    explicit EmitterFiles(Game& game) : platform_(game.platform) {}

    const engine::EmitterParams& get(Particles file)
    {
        if (!loaded_.contains(file))
            loaded_[file] = load(file);
        return loaded_[file];
    }

private:
    engine::EmitterParams load(Particles file) const
    {
        const std::string name =
            file == Particles::sparkles
                ? "gfx/misc/emitterParams.json"
                : fmt::format("gfx/misc/emitterParams{}.json", static_cast<int>(file));
        const auto params = engine::parseEmitterParams(platform_.files.read(name).value_or(""));
        if (!params)
            platform_.console.reportMissing(name);
        return params.value_or(engine::EmitterParams{});
    }

    platform::Platform platform_;
    std::map<Particles, engine::EmitterParams> loaded_;
};

struct StarRing {
    double starSize;
    double extraRadius;
    /// Where the first star stands, in gaps between stars.
    double turn;
    Milliseconds delay;
    Milliseconds flightTime;
    /// Half of it lies before the landing.
    Milliseconds fadeTime;
};

using StarRings = std::array<StarRing, 2>;

constexpr StarRings briskRings{{
    {.starSize = 25,
     .extraRadius = 0,
     .turn = 0,
     .delay = 100ms,
     .flightTime = 600ms,
     .fadeTime = 0ms},
    {.starSize = 15,
     .extraRadius = 20,
     .turn = 0.5,
     .delay = 200ms,
     .flightTime = 500ms,
     .fadeTime = 0ms},
}};
constexpr StarRings gentleRings{{
    {.starSize = 25,
     .extraRadius = 0,
     .turn = 0,
     .delay = 100ms,
     .flightTime = 800ms,
     .fadeTime = 200ms},
    {.starSize = 15,
     .extraRadius = 20,
     .turn = 0.5,
     .delay = 200ms,
     .flightTime = 800ms,
     .fadeTime = 200ms},
}};

void scatterStars(Group& parent, const StarRings& rings, int count, double radius, Point centre)
{
    for (const StarRing& ring : rings) {
        auto& stars = parent.add<Group>(centre);
        for (int i = 0; i < count; ++i) {
            const auto heading = engine::Transform::rotation((i + ring.turn) * 360 / count);
            addImage(stars, starArt, {ring.starSize, ring.starSize})
                .animate(ring.flightTime)
                .delayed(ring.delay)
                .moveTo(heading({radius + ring.extraRadius, 0}));
        }
        const Milliseconds landing = ring.delay + ring.flightTime;
        stars.animate(ring.fadeTime).delayed(landing - ring.fadeTime / 2).fadeTo(0).thenRemove();
    }
}

/// Where a swell peaks, and how far the text stands aside meanwhile, in its parent's units.
struct Peak {
    double size;
    Point shift;
};

/// The letters of every word that the text shows while swollen.
Rect inkAt(const Text& text, const Pop& how, double size)
{
    Rect ink = text.screenInkOf(text.text(), size);
    if (!how.turnsInto.empty())
        ink = ink.unitedWith(text.screenInkOf(how.turnsInto, size));
    return ink;
}

/// The largest size, between the rest and the peak asked for, at which the letters are no wider
/// and no taller than the room. Their width and height grow steadily with the size.
double largestFittingSize(const Text& text, const Pop& how, const Rect& room)
{
    const auto fits = [&](double size) {
        const Rect ink = inkAt(text, how, size);
        return ink.width <= room.width && ink.height <= room.height;
    };
    if (fits(how.peakSize))
        return how.peakSize;
    double fitting = how.restSize;
    double tooLarge = how.peakSize;
    for (int step = 0; step < 12; ++step) {
        const double middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

/// How far a box must move to lie inside the room along one axis, or to stand in its middle when
/// it is the larger.
double moveInto(double low, double high, double roomLow, double roomHigh)
{
    if (high - low > roomHigh - roomLow)
        return (roomLow + roomHigh - low - high) / 2;
    return std::max(roomLow - low, 0.0) + std::min(roomHigh - high, 0.0);
}

Peak peakWithin(const Text& text, const Pop& how, const Rect& room)
{
    const double size = largestFittingSize(text, how, room);
    const Rect ink = inkAt(text, how, size);
    const Point onScreen{moveInto(ink.left, ink.right(), room.left, room.right()),
                         moveInto(ink.top, ink.bottom(), room.top, room.bottom())};
    const engine::Transform toParent = text.parent()->toScreen().inverse();
    return {size, toParent(onScreen) - toParent({0, 0})};
}

} // namespace

engine::EmitterParams emitterParams(Game& game, Particles file)
{
    return game.module<EmitterFiles>().get(file);
}

engine::Transition fadeIn(Object& object, Milliseconds time)
{
    object.alpha = 0;
    return object.animate(time).fadeTo(1);
}

void pop(Text& text, const Pop& how)
{
    const Peak peak = how.room ? peakWithin(text, how, *how.room) : Peak{how.peakSize, {}};
    auto growth = text.animate(how.growTime).delayed(how.delay).fontSizeTo(peak.size);
    auto settling =
        text.animate(how.settleTime).delayed(how.delay + how.settleAt).fontSizeTo(how.restSize);
    if (peak.shift != Point{}) {
        growth.moveTo(text.position + peak.shift);
        settling.moveTo(text.position);
    }
}

Rect roomBelowTopBar(Game& game)
{
    constexpr double edgeMargin = 6;
    const Rect screen = game.stage().visibleArea();
    const double top = topBarY(game.variables.formFactorGlobal) + topBarReach;
    return {screen.left + edgeMargin, top, screen.width - 2 * edgeMargin,
            screen.bottom() - edgeMargin - top};
}

engine::Transition swell(Box& picture, const Swell& how)
{
    picture.animate(how.growTime).delayed(how.delay).sizeTo(how.peakSize).eased(easing::out);
    return picture.animate(how.settleTime).delayed(how.delay + how.growTime).sizeTo(how.restSize);
}

void beatTwice(Box& badge, Size peakSize, Size restSize, Milliseconds delay)
{
    constexpr Milliseconds halfBeat = 300ms;
    for (const Milliseconds start : {delay, delay + 700ms}) {
        badge.animate(halfBeat).delayed(start).sizeTo(peakSize);
        badge.animate(halfBeat).delayed(start + halfBeat).sizeTo(restSize);
    }
}

void starBurst(Group& parent, int count, double radius, Point centre)
{
    scatterStars(parent, briskRings, count, radius, centre);
}

void gentleStarBurst(Group& parent, int count, double radius, Point centre)
{
    scatterStars(parent, gentleRings, count, radius, centre);
}

} // namespace roamly::ui
