// Where the two world maps lie, from the screen's centre. Their pictures and the routes' pins are
// baked for these places.
#pragma once

#include "platform/geometry.h"

namespace roamly::state {

/// The first-solve panel's map.
inline constexpr auto flightMapArea = platform::Rect::around({0, 250}, {490, 290});
/// The city-pick ticket's map.
inline constexpr auto ticketMapArea = platform::Rect::around({5, 195}, {430, 281});

} // namespace roamly::state
