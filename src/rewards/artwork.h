// The pictures of what a traveller collects, which are named after the journey's data.
#pragma once

#include "platform/geometry.h"

#include <string>
#include <string_view>

namespace roamly::rewards {

/// Names may be spelt with or without their spaces, and a city's hyphens.
std::string postcardArt(std::string_view city);
/// The same postcard as small as the album shows it.
std::string postcardThumbnailArt(std::string_view city);
std::string coinArt(std::string_view country);
std::string tierBadgeArt(int tier);
/// The picture that opens a pack of the inflight magazine.
std::string packArt(int pack);

inline constexpr const char* postcardShadowArt = "gfx/misc/postCardDropShadow.png";

// A postcard and its shadow, in widths of the shadow.
inline constexpr platform::Size postcardShape{0.79, 0.79 * 0.69};
inline constexpr platform::Size postcardShadowShape{1, 0.73};

} // namespace roamly::rewards
