#include "engine/occlusion.h"

#include <algorithm>
#include <cmath>

namespace roamly::engine {
namespace {

/// A box that hides less of a picture is not worth drawing around.
constexpr double leastShareHidden = 0.25;

double areaOf(const Rect& box)
{
    return box.isEmpty() ? 0 : box.width * box.height;
}

/// How far a picture may stand from its box once it is placed on whole pixels and filtered.
constexpr double placementSlack = 2;

/// Within whole pixels, so that what is drawn around it leaves no seam, and within the slack.
Rect inwardToWholePixels(const Rect& box)
{
    const double left = std::ceil(box.left + placementSlack);
    const double top = std::ceil(box.top + placementSlack);
    return {left, top, std::floor(box.right() - placementSlack) - left,
            std::floor(box.bottom() - placementSlack) - top};
}

} // namespace

void Occlusion::begin(std::vector<OpaqueBox> boxesInPixels)
{
    boxes_ = std::move(boxesInPixels);
    for (OpaqueBox& box : boxes_)
        box.box = inwardToWholePixels(box.box);
    std::erase_if(boxes_, [](const OpaqueBox& box) { return box.box.isEmpty(); });
}

void Occlusion::reach(const Object& object)
{
    std::erase_if(boxes_, [&](const OpaqueBox& box) { return box.object == &object; });
}

Occlusion::Parts Occlusion::partsShowing(const Rect& box) const
{
    Rect hidden;
    for (const OpaqueBox& later : boxes_) {
        const Rect overlap = box.intersection(later.box);
        if (areaOf(overlap) > areaOf(hidden))
            hidden = overlap;
    }
    Parts parts;
    if (areaOf(hidden) <= areaOf(box) * leastShareHidden)
        return parts;
    parts.isWhole = false;
    const auto add = [&parts](const Rect& part) {
        if (!part.isEmpty())
            parts.around[static_cast<std::size_t>(parts.count++)] = part;
    };
    add({box.left, box.top, box.width, hidden.top - box.top});
    add({box.left, hidden.bottom(), box.width, box.bottom() - hidden.bottom()});
    add({box.left, hidden.top, hidden.left - box.left, hidden.height});
    add({hidden.right(), hidden.top, box.right() - hidden.right(), hidden.height});
    return parts;
}

} // namespace roamly::engine
