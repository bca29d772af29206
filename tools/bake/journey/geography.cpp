/*
 * Measures distances between places on the globe and places them on a flat map. The distance
 * follows the haversine formula on a sphere and is rounded to whole miles; the map is a Mercator
 * projection with its own origin and scales.
 */
#include "bake/journey/geography.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace roamly::bake {
namespace {

constexpr double earthRadiusMiles = 3958.8;
/// The poles themselves lie infinitely far away on a Mercator map.
constexpr double highestLatitude = 88;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double haversine(double degrees)
{
    return (1 - std::cos(radians(degrees))) / 2;
}

} // namespace

int greatCircleMiles(GlobePoint from, GlobePoint to)
{
    const double narrowing = std::cos(radians(from.latitude)) * std::cos(radians(to.latitude));
    // The haversine of the angle between the places. One degree of longitude on the equator gives
    // 69 miles; nearer the poles `narrowing` shrinks it.
    const double share = haversine(to.latitude - from.latitude) +
                         narrowing * haversine(to.longitude - from.longitude);
    return static_cast<int>(std::lround(2 * earthRadiusMiles * std::asin(std::sqrt(share))));
}

platform::Point Projection::operator()(GlobePoint place) const
{
    const double latitude = std::clamp(place.latitude, -highestLatitude, highestLatitude);
    // On the equator the tangent is 1 and its logarithm 0, so y equals origin.y. With a positive
    // verticalScale, northern places get a smaller y.
    return {origin.x + unitsPerDegree * place.longitude,
            origin.y - verticalScale * std::log(std::tan(radians(45 + latitude / 2)))};
}

} // namespace roamly::bake
