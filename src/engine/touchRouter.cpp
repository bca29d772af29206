#include "engine/touchRouter.h"

namespace roamly::engine {

void TouchRouter::route(TouchPhase phase, Point position)
{
    if (phase == TouchPhase::began) {
        if (start_)
            route(TouchPhase::cancelled, position);
        start_ = position;
        focus_.reset();
    }
    if (!start_)
        return;

    const Touch touch{phase, position, *start_};
    if (touch.isOver())
        start_.reset();

    if (focus_) {
        if (Object* holder = focus_->get())
            deliver(*holder, touch);
        return;
    }
    const TouchSearch found = search(position);
    for (Object* listener : found.listeners) {
        if (deliver(*listener, touch))
            return;
    }
    // Lifting the finger and putting it down again is the only way to reach what was held.
    if (phase == TouchPhase::began && found.isHeld)
        abandonTouch();
}

void TouchRouter::focusOn(Object& object)
{
    focus_ = Ref<Object>(object);
}

TouchSearch TouchRouter::search(Point position) const
{
    TouchSearch search;
    root_.findTouchedWithin(position, search);
    return search;
}

bool TouchRouter::deliver(Object& target, Touch touch)
{
    // A copy, since a listener may replace itself.
    const TouchListener listener = target.touchListener_;
    touch.target = &target;
    return !target.isRetired_ && listener && listener(touch);
}

} // namespace roamly::engine
