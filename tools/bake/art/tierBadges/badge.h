// The winged enamel badge of a frequent-flyer tier. The higher the rank, the more it carries.
#pragma once

#include "bake/kit/canvas.h"

#include <string>

namespace roamly::bake {

constexpr Size badgeSize{468, 216};

struct Badge {
    std::string name;
    /// From 0 for the first tier to 1 for the last.
    double rank;
    Color metal;
    Color enamel;
    std::string emblem;
};

/// Fills `badgeSize` around the origin.
void drawBadge(Canvas& canvas, const Badge& badge);

} // namespace roamly::bake
