// The Photo Finder pictures as content/pictures describes them, measured from the top left corner.
#pragma once

#include "bake/kit/canvas.h"
#include "platform/random.h"

#include <string>
#include <vector>

namespace roamly::bake {

class Jobs;

constexpr Size photoSize{490, 308};

/// Where a thing belongs in a scene.
enum class Place { distant, ground, small, hanging, flying, floating, swimming };

struct Thing {
    std::string pictogram;
    Place place;
    double size;
};

struct Scenery {
    using Painter = void (*)(Canvas&, const Scenery&, platform::Random&);

    Painter painter;
    Rect area;
    Color color;
    Color accent;
};

/// A part of a setting where things can be put.
struct Stage {
    Rect area;
    std::vector<Place> places;
};

struct Setting {
    std::vector<Scenery> scenery;
    std::vector<Stage> stages;
};

struct Scene {
    std::string imageName;
    Setting setting;
    bool mirrored = false;
    std::vector<Thing> things;
    std::uint64_t seed = 0;
};

std::vector<Scene> loadScenes(Jobs& jobs);

} // namespace roamly::bake
