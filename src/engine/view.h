#pragma once

#include "engine/units.h"

namespace roamly::platform {
class Canvas;
}

namespace roamly::engine {

/// How an object appears on the canvas, all its ancestors taken into account.
struct View {
    platform::Canvas& canvas;
    Transform toPixels;
    /// The pixels that may be drawn on.
    Rect clip;
    double alpha = 1;
    /// Whether a transition is changing its scale at this moment.
    bool isResizing = false;

    bool shows(const Rect& localBox) const
    {
        return !toPixels.boundsOf(localBox).intersection(clip).isEmpty();
    }
};

} // namespace roamly::engine
