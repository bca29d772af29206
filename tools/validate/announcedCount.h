// How many answers the text of a hidden-answer puzzle promises.
#pragma once

#include <optional>
#include <string_view>

namespace roamly::validate {

/// The highest number from 1 to 25 that the text holds literally, or 2 for a "pair". Digits count
/// from 10 up. Nothing when the text names no count.
std::optional<int> announcedCount(std::string_view text);

} // namespace roamly::validate
