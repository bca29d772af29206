// The shapes that props are made of. Throughout the postcards y grows upwards, and things are
// placed by the middle of their base.
#pragma once

#include "bake/art/postcards/statement.h"

namespace roamly::bake::postcards {

struct Figure {
    Shape outline;
    /// Of a solid, the part that a sun on the left lights; empty for a flat figure.
    Shape litSide;
    /// The point it was placed by. A solid is symmetrical about the upright through it.
    Point anchor;
    /// Above 0 for a line, which is stroked instead of filled.
    double lineWidth = 0;
};

/// Reads a shape's name and its measurements.
Figure readFigure(Statement& statement);

} // namespace roamly::bake::postcards
