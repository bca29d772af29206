// Distances on the globe, and where places fall on the game's maps.
#pragma once

#include "bake/journey/journeyContent.h"
#include "state/mapAreas.h"

namespace roamly::bake {

int greatCircleMiles(GlobePoint from, GlobePoint to);

/// A Mercator projection.
struct Projection {
    /// Where the equator crosses the meridian of Greenwich.
    platform::Point origin;
    double unitsPerDegree = 1;
    /// Units for one radian of latitude at the equator.
    double verticalScale = 57.3;

    platform::Point operator()(GlobePoint place) const;
};

/// A map as it lies on the screen. Both members are measured from the screen's centre.
struct ScreenMap {
    platform::Rect area;
    Projection projection;
};

constexpr ScreenMap flightMap{state::flightMapArea, {{-13, 270}, 1.28, 78}};
constexpr ScreenMap ticketMap{state::ticketMapArea, {{-13, 231}, 1.158, 70}};

} // namespace roamly::bake
