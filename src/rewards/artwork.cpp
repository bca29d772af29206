/*
 * Builds picture paths by putting a name or number into a fixed pattern, so the asset files must
 * be named to match exactly; nothing here checks that they exist.
 */
#include "rewards/artwork.h"

#include "state/text.h"

#include <fmt/core.h>

namespace roamly::rewards {

std::string postcardArt(std::string_view city)
{
    return fmt::format("gfx/misc/postCard{}.jpg", state::cityStem(city));
}

std::string postcardThumbnailArt(std::string_view city)
{
    return fmt::format("gfx/misc/postCard{}Thumbnail.jpg", state::cityStem(city));
}

// "New Zealand" and "NewZealand" both give gfx/misc/coinNewZealand.png.
std::string coinArt(std::string_view country)
{
    return fmt::format("gfx/misc/coin{}.png", state::withoutWhiteSpace(country));
}

std::string packArt(int pack)
{
    return fmt::format("gfx/misc/inflightPicture{}.jpg", pack);
}

std::string tierBadgeArt(int tier)
{
    return fmt::format("gfx/misc/ffTier{}.png", tier);
}

} // namespace roamly::rewards
