#pragma once

#include "engine/units.h"
#include "platform/application.h"

#include <vector>

namespace roamly::engine {

class Object;
using platform::TouchPhase;

/// One step of the finger. Positions are offsets from the screen centre.
struct Touch {
    TouchPhase phase = TouchPhase::began;
    Point position;
    /// Where the finger came down.
    Point start;
    /// The object whose listener is being called.
    Object* target = nullptr;

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
    Point travel() const { return position - start; }
};

/// Returns true when it has handled the touch, which then goes no further back.
using TouchListener = std::function<bool(const Touch&)>;

/// What lies under a finger: the listeners, front to back, down to the first thing that keeps the
/// touch from whatever lies behind it.
struct TouchSearch {
    std::vector<Object*> listeners;
    /// Nothing further back may hear the touch.
    bool isStopped = false;
};

} // namespace roamly::engine
