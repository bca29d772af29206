/*
 * Spreads a scene's things over the stages of its setting by random trial. Each call of scatter
 * builds one whole arrangement, giving every thing the roomiest of several random spots, and
 * arrange keeps the attempt whose tightest gap is widest. Only then does enlarge let the things
 * grow, and a final sort by foot puts the back of the scene first. One Random feeds the shuffles
 * and the spots, so an added or removed draw changes every later choice.
 */
#include "bake/art/photoScenes/arrangement.h"

#include "bake/art/photoScenes/scenery.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace roamly::bake {
namespace {

using platform::Random;
using Arrangement = std::vector<PlacedThing>;

constexpr int attempts = 60;
constexpr int spotsTriedPerThing = 40;
constexpr double frameMargin = 5;
/// More room than this is no better, which keeps things from fleeing to the corners.
constexpr double ampleGap = 36;
/// Pictograms do not fill their squares, so they may come this much closer than touching.
constexpr double allowedOverlap = 4;
// Six rounds of 5 percent let a thing grow by at most about 34 percent, so 60 can reach about 80.
constexpr int growthSteps = 6;
constexpr double growthPerStep = 1.05;
constexpr double comfortableGap = 4;
/// Beyond this a pictogram blurs.
constexpr double largestSize = 108;

// Hanging things have their centre below the anchor, flying and swimming ones on it, and others
// above it, as they stand.
Point centreAt(Point anchor, const Thing& thing)
{
    const double half = thing.size / 2;
    if (thing.place == Place::hanging)
        anchor.y += half;
    else if (thing.place != Place::flying && thing.place != Place::swimming)
        anchor.y -= half;
    // std::clamp needs this margin to be no more than half of either side of the photo. Clamping
    // can pull a centre away from its anchor near the frame.
    const double margin = half + frameMargin;
    return {std::clamp(anchor.x, margin, photoSize.width - margin),
            std::clamp(anchor.y, margin, photoSize.height - margin)};
}

PlacedThing placedAt(Point anchor, const Thing& thing)
{
    return {.thing = thing, .anchor = anchor, .centre = centreAt(anchor, thing)};
}

double gapAround(const PlacedThing& one, const Arrangement& others)
{
    double gap = ampleGap;
    for (const PlacedThing& other : others) {
        const Point apart = one.centre - other.centre;
        // Treats things as circles as wide as their size. With sizes 60 and 40 and centres 70
        // apart the gap is 20; a negative gap means overlap.
        gap = std::min(gap, std::hypot(apart.x, apart.y) - (one.thing.size + other.thing.size) / 2);
    }
    return gap;
}

std::vector<Rect> areasFor(const Thing& thing, const Scene& scene)
{
    std::vector<Rect> areas;
    for (const Stage& stage : scene.setting.stages) {
        if (std::ranges::count(stage.places, thing.place) > 0)
            areas.push_back(stage.area);
    }
    // Stopping here also means that scatter never picks from an empty list.
    if (areas.empty())
        throw std::runtime_error(scene.imageName + " has no stage for " + thing.pictogram);
    return areas;
}

struct Attempt {
    Arrangement things;
    double narrowestGap = ampleGap;
};

Attempt scatter(const Scene& scene, Random& random)
{
    std::vector<Thing> things = scene.things;
    random.shuffle(things);
    Attempt attempt;
    for (const Thing& thing : things) {
        const std::vector<Rect> areas = areasFor(thing, scene);
        Arrangement spots;
        spots.reserve(spotsTriedPerThing);
        for (int i = 0; i < spotsTriedPerThing; ++i)
            spots.push_back(placedAt(anywhereIn(random.pick(areas), random), thing));
        const auto gap = [&](const PlacedThing& spot) { return gapAround(spot, attempt.things); };
        // Gaps are capped at ampleGap, so all spots with that much room tie, and the first one
        // drawn wins.
        const PlacedThing roomiest = std::ranges::max(spots, {}, gap);
        attempt.narrowestGap = std::min(attempt.narrowestGap, gap(roomiest));
        attempt.things.push_back(roomiest);
    }
    return attempt;
}

/// Lets the things take turns to swell into the room that is left.
void enlarge(Arrangement& things)
{
    // Each turn takes the front thing out, so that it is not measured against itself, and returns
    // it at the back. Growing from the anchor keeps feet on the ground and hooks in place.
    for (std::size_t turn = 0; turn < growthSteps * things.size(); ++turn) {
        const PlacedThing placed = things.front();
        things.erase(things.begin());
        Thing thing = placed.thing;
        thing.size *= growthPerStep;
        const PlacedThing larger = placedAt(placed.anchor, thing);
        const bool fits = thing.size <= largestSize && gapAround(larger, things) >= comfortableGap;
        things.push_back(fits ? larger : placed);
    }
}

} // namespace

Arrangement arrange(const Scene& scene, Random& random)
{
    std::vector<Attempt> tried;
    tried.reserve(attempts);
    for (int i = 0; i < attempts; ++i)
        tried.push_back(scatter(scene, random));
    Attempt best = std::ranges::max(tried, {}, &Attempt::narrowestGap);
    // Checked before enlarge, which grows a thing only where at least comfortableGap remains and
    // so cannot cause a new overlap.
    if (best.narrowestGap < -allowedOverlap)
        throw std::runtime_error(scene.imageName + " is too crowded");
    enlarge(best.things);
    std::ranges::stable_sort(best.things, {},
                             [](const PlacedThing& placed) { return placed.foot().y; });
    return best.things;
}

} // namespace roamly::bake
