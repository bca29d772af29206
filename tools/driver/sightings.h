// Finding things among what is on the screen. A thing is named by its whole text, or by its image's
// file name with or without its folders: "Resume Flight", "backButton.png".
#pragma once

#include "engine/survey.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace roamly::driver {

/// Back to front.
using Sightings = std::vector<engine::Sighting>;

inline bool isNamed(const engine::Sighting& object, std::string_view name)
{
    const std::string_view own = object.name;
    const bool isImage = object.kind == engine::Sighting::Kind::image;
    return own == name ||
           (isImage && own.ends_with(name) && own[own.size() - name.size() - 1] == '/');
}

inline std::optional<engine::Sighting> frontmost(const Sightings& objects, std::string_view name)
{
    const auto found = std::find_if(objects.rbegin(), objects.rend(),
                                    [name](const auto& object) { return isNamed(object, name); });
    return found == objects.rend() ? std::nullopt : std::optional(*found);
}

} // namespace roamly::driver
