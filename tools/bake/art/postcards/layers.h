// The kinds of layer a scene is built from, in four tables.
#pragma once

#include "bake/art/postcards/easel.h"

namespace roamly::bake::postcards {

struct Layer {
    /// Reads its own measurements from the statement.
    void (*draw)(Easel& easel, Statement& statement, const std::string& paint);
    /// What it is painted with unless the scene says otherwise.
    const char* paint = "white";
};

using Layers = std::map<std::string, Layer>;

/// Clouds, weather and whatever else is in the air.
const Layers& skyLayers();
/// Mountains and hills that run across the whole scene.
const Layers& rangeLayers();
/// Ground and water.
const Layers& groundLayers();
/// Props by the dozen.
const Layers& crowdLayers();

/// The gradient, the stars and the sun, with the pattern that `pattern` names.
void drawSky(Easel& easel, Statement& pattern, double sunRadius);

/// A hill with soft feet.
Shape moundShape(Point base, double width, double height);
/// Its height above the base, `offset` from its middle.
double moundHeight(double offset, double width, double height);

/// Cuts "name:paint" in two; the paint is empty if there is none.
std::pair<std::string, std::string> nameAndPaint(const std::string& word);

} // namespace roamly::bake::postcards
