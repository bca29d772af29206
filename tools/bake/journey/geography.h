// Distances on the globe, and where places fall on the game's maps.
#pragma once

#include "bake/journey/journeyContent.h"
#include "platform/geometry.h"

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

/// The first-solve panel's map, on which the routes have their pins.
constexpr ScreenMap flightMap{platform::Rect::around({0, 250}, {490, 290}), {{-13, 270}, 1.28, 78}};
/// The city-pick ticket's map.
constexpr ScreenMap ticketMap{platform::Rect::around({5, 195}, {430, 281}),
                              {{-13, 231}, 1.158, 70}};

} // namespace roamly::bake
