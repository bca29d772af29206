#pragma once

#include "engine/object.h"

namespace roamly::engine {

/// Follows the finger and hands each step of it to the listeners under it, front to back, until
/// one handles it; or to the object that has taken the focus.
class TouchRouter {
public:
    explicit TouchRouter(Object& root) : root_(root) {}

    void route(TouchPhase phase, Point position);
    void focusOn(Object& object);
    /// Lets the rest of the running touch reach nothing.
    void abandonTouch() { focus_ = Ref<Object>(); }

    /// Whatever listens under a point of the screen, front to back.
    std::vector<Object*> listenersAt(Point position) const { return search(position).listeners; }

private:
    TouchSearch search(Point position) const;
    static bool deliver(Object& target, Touch touch);

    Object& root_;
    /// Where the running touch began; nothing while the finger is up.
    std::optional<Point> start_;
    /// Stays set when its object is removed, so that the touch does not fall through.
    std::optional<Ref<Object>> focus_;
};

} // namespace roamly::engine
