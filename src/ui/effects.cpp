/*
 * Supplies emitter parameters and timed animations to the screens. Parameter files go through a
 * reader that the game keeps as a module, so they are read once for each game. The animations are
 * queued up front with delays counted from the call, and nothing here waits for them. Both star
 * bursts run the same routine with different ring tables.
 */
#include "ui/effects.h"

#include "platform/console.h"
#include "ui/game.h"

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
    // The first file has no number in its name; burst reads "emitterParams2.json". A file that
    // cannot be read or parsed is reported as missing and replaced by default parameters. As the
    // caller keeps these too, the report is not repeated.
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

// Both rings land together, at 100 + 600 and 200 + 500 = 700 ms, and vanish at that moment because
// the fade takes no time.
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
// The rings land at 900 and 1000 ms, and their fades run from 800 to 1000 and from 900 to 1100 ms.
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
        // Each ring has its own group, so one fade and one removal deal with all its stars.
        auto& stars = parent.add<Group>(centre);
        for (int i = 0; i < count; ++i) {
            // With 8 stars the gap is 45 degrees: the first ring starts at 0 and the second, with
            // a turn of 0.5, at 22.5, between the stars of the first. A count of 0 never gets
            // here.
            const auto heading = engine::Transform::rotation((i + ring.turn) * 360 / count);
            addImage(stars, starArt, {ring.starSize, ring.starSize})
                .animate(ring.flightTime)
                .delayed(ring.delay)
                .moveTo(heading({radius + ring.extraRadius, 0}));
        }
        const Milliseconds landing = ring.delay + ring.flightTime;
        // Starting half a fade early centres the fade on the landing.
        stars.animate(ring.fadeTime).delayed(landing - ring.fadeTime / 2).fadeTo(0).thenRemove();
    }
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

engine::Transition swell(Box& picture, const Swell& how)
{
    picture.animate(how.growTime).delayed(how.delay).sizeTo(how.peakSize).eased(easing::out);
    // The settling must start just as the growth ends, as both change the size. With the default
    // times it runs from 600 to 800 ms.
    return picture.animate(how.settleTime).delayed(how.delay + how.growTime).sizeTo(how.restSize);
}

void beatTwice(Box& badge, Size peakSize, Size restSize, Milliseconds delay)
{
    constexpr Milliseconds halfBeat = 300ms;
    // With no delay the badge grows from 0 to 300 ms, shrinks until 600, rests for 100, and beats
    // again from 700 to 1300.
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
