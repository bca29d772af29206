// Hands one picture to the device's share sheet. Each function lays a full-screen overlay with the
// picture, "Share" and "Done" over `parent`; the overlay removes itself.
#pragma once

#include "ui/vocabulary.h"

namespace roamly::rewards {

/// The city may be spelt with or without its spaces and hyphens.
Group& sharePostcard(Group& parent, Game& game, std::string_view city);
Group& shareFrequentFlyer(Group& parent, Game& game, int tier);
/// A card with today's date and a solve time such as "3:05".
Group& shareDailyTime(Group& parent, Game& game, std::string_view time);

} // namespace roamly::rewards
