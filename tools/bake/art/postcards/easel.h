// A scene being painted: its canvas, its light and how far away the current layer is.
#pragma once

#include "bake/art/postcards/library.h"
#include "bake/kit/canvas.h"
#include "platform/random.h"

namespace roamly::bake::postcards {

/// Scenes are measured from their bottom left corner.
constexpr Size sceneSize = {600, 340};

enum class Depth { far, middle, near, silhouette };

struct Easel {
    Canvas& canvas;
    const Library& library;
    Light light;
    Point sun;
    platform::Random random;
    Depth depth = Depth::near;

    /// One of a paint's colours as it is at noon.
    Color pick(const std::string& paint);
    /// A colour in this light and at this depth.
    Color lit(Color color) const;
    /// The same on the side that is turned from the sun.
    Color shaded(Color color) const;
    /// A colour that makes its own light, and is dimmed only by distance.
    Color glowing(Color color) const;

    bool sunIsLeft() const { return sun.x < sceneSize.width / 2; }
    double between(double low, double high) { return random.uniform(low, high); }
    /// A point across the whole scene between two heights.
    Point somewhere(double low, double high);
};

/// An empty `paint` leaves the prop its own.
void drawProp(Easel& easel, const Prop& prop, const Transform& place, const std::string& paint);

} // namespace roamly::bake::postcards
