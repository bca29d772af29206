// Puts a scene's things on the stages of its setting so that none hides another.
#pragma once

#include "bake/art/photoScenes/scene.h"

namespace roamly::bake {

struct PlacedThing {
    Thing thing;
    /// The point of its stage by which it stands, hangs or floats.
    Point anchor;
    Point centre;

    Point foot() const { return centre + Point{0, thing.size / 2}; }
};

/// From the back of the scene to the front. Throws if the things do not fit.
std::vector<PlacedThing> arrange(const Scene& scene, platform::Random& random);

} // namespace roamly::bake
