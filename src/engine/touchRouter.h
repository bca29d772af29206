#pragma once

#include "engine/doubleTaps.h"

namespace roamly::engine {

/// Follows the finger and hands each step of it to the listeners under it, front to back, until
/// one handles it; or to the object that has taken the focus.
///
/// The second tap of a double tap reaches nobody. Since a touch shows what it is only as it goes
/// on, one that begins as such a tap is kept back: if it turns into a drag, or stays down longer
/// than a tap, it begins afresh where the finger came down and goes on as any other touch.
class TouchRouter {
public:
    explicit TouchRouter(Object& root);

    void route(TouchPhase phase, Point position);
    void focusOn(Object& object);
    /// Lets the rest of the running touch reach nothing.
    void abandonTouch();
    /// Lets a touch that was kept back go on, once it has stayed down too long to be a tap.
    /// Returns whether it did.
    bool releaseLongPress();
    /// How soon `releaseLongPress` has something to do, if ever.
    std::optional<Milliseconds> timeToLongPress() const;

    /// Whatever listens under a point of the screen, front to back.
    std::vector<Object*> listenersAt(Point position) const { return search(position).listeners; }
    DoubleTapRule& doubleTapRule() { return doubleTaps_.rule; }

private:
    Milliseconds now() const;
    void begin(Point position);
    bool letThrough(const Touch& touch, bool isTap);
    void hand(const Touch& touch);
    TouchSearch search(Point position) const;
    static bool deliver(Object& target, Touch touch);

    Object& root_;
    DoubleTaps doubleTaps_;
    /// Where the running touch began; nothing while the finger is up.
    std::optional<Point> start_;
    /// The running touch is the second of a double tap, and has reached nobody so far.
    bool isKeptBack_ = false;
    /// Stays set when its object is removed, so that the touch does not fall through.
    std::optional<Ref<Object>> focus_;
};

} // namespace roamly::engine
