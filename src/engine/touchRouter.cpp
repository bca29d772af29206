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
    for (Object* listener : listenersAt(position)) {
        if (deliver(*listener, touch))
            break;
    }
}

void TouchRouter::focusOn(Object& object)
{
    focus_ = Ref<Object>(object);
}

std::vector<Object*> TouchRouter::listenersAt(Point position) const
{
    std::vector<Object*> listeners;
    root_.findTouchedWithin(position, listeners);
    return listeners;
}

bool TouchRouter::deliver(Object& target, Touch touch)
{
    // A copy, since a listener may replace itself.
    const TouchListener listener = target.touchListener_;
    touch.target = &target;
    return !target.isRetired_ && listener && listener(touch);
}

} // namespace roamly::engine
