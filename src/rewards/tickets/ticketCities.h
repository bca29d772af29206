// The cities that the city-pick ticket marks on its world map.
#pragma once

#include "platform/geometry.h"
#include "platform/random.h"

#include <array>
#include <string_view>

namespace roamly::rewards {

struct TicketCity {
    /// Padded with spaces where the name would otherwise run off the map.
    std::string_view label;
    /// From the screen centre.
    platform::Point pin;
};

/// A western, a middle and an eastern city, from the upper and lower half of the map in turn, so
/// that their labels keep apart.
std::array<TicketCity, 3> drawTicketCities(platform::Random& random);

} // namespace roamly::rewards
