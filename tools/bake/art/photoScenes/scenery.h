// The pieces that settings are built from, by their names in settings.txt.
#pragma once

#include "bake/art/photoScenes/scene.h"

#include <map>

namespace roamly::bake {

using Painters = std::map<std::string, Scenery::Painter>;

const Painters& outdoorPainters();
const Painters& indoorPainters();

inline Point anywhereIn(const Rect& area, platform::Random& random)
{
    return {area.left + random.uniform() * area.width, area.top + random.uniform() * area.height};
}

} // namespace roamly::bake
