// The world, drawn from its coastlines.
#pragma once

#include "bake/journey/geography.h"
#include "bake/kit/canvas.h"

namespace roamly::bake {

/// All land but Antarctica and the smallest islands.
Shape landShape(const Projection& projection);

/// A framed chart that fills `area`, pale enough to carry dark labels.
void drawWorldMap(Canvas& canvas, const Rect& area, const Projection& projection);

} // namespace roamly::bake
