#pragma once

#include "rewards/leg.h"
#include "ui/vocabulary.h"

namespace roamly::rewards {

/// The world map with the route drawn on it, and the plane where it stood before this leg.
class FlightMap : public Group {
public:
    FlightMap(Group& parent, Game& game, const Leg& leg);

    void flyLeg();
    /// The plane's little hop of joy on arrival.
    void bouncePlane();
    /// Slams a star down on the next destination.
    void markDestination(Point pin);

private:
    Game& game_;
    Point legEnd_;
    Image* plane_ = nullptr;
};

/// Where the destination's label is centred: under its pin, unless that would run off the map.
double endLabelX(double pinX, std::string_view city);

} // namespace roamly::rewards
