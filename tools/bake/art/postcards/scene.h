// Paints a city's view from its entry in content/art/postcards/scenes/.
#pragma once

#include "bake/art/postcards/library.h"
#include "bake/kit/canvas.h"

namespace roamly::bake::postcards {

struct Scene {
    Canvas picture;
    Light light;
};

Scene paintScene(const ContentSection& entry, const Library& library);
/// Lays a painted scene on a canvas, in proportion.
void drawScene(Canvas& canvas, const Scene& scene, Point topLeft, double width);

} // namespace roamly::bake::postcards
