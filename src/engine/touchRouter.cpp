#include "engine/touchRouter.h"

#include "engine/stage.h"

namespace roamly::engine {

TouchRouter::TouchRouter(Object& root)
    : root_(root), doubleTaps_([this](Point position) { return listenersAt(position); })
{
}

void TouchRouter::route(TouchPhase phase, Point position)
{
    if (phase == TouchPhase::began)
        begin(position);
    if (!start_)
        return;

    const Touch touch{phase, position, *start_};
    const bool isTap = doubleTaps_.isTap(touch, now());
    const bool goesOn = !isKeptBack_ || letThrough(touch, isTap);
    // The last tap that reached anything stays the one to compare with.
    if (goesOn && touch.isOver())
        doubleTaps_.noteEnd(touch, now());
    if (touch.isOver())
        start_.reset();
    if (!goesOn)
        return;

    if (focus_) {
        if (Object* holder = focus_->get())
            deliver(*holder, touch);
        return;
    }
    hand(touch);
}

void TouchRouter::begin(Point position)
{
    if (start_)
        route(TouchPhase::cancelled, position);
    start_ = position;
    focus_.reset();
    isKeptBack_ = doubleTaps_.begin(position, now());
}

/// Whether a touch kept back goes on with this step, having shown itself to be no tap. A tap that
/// ends kept back has reached nobody from start to end.
bool TouchRouter::letThrough(const Touch& touch, bool isTap)
{
    if (touch.phase == TouchPhase::cancelled || isTap) {
        isKeptBack_ = !touch.isOver();
        return false;
    }
    isKeptBack_ = false;
    hand({TouchPhase::began, touch.start, touch.start});
    return true;
}

bool TouchRouter::releaseLongPress()
{
    if (!isKeptBack_ || !start_ || doubleTaps_.timeLeftToTap(now()) > Milliseconds{0})
        return false;
    isKeptBack_ = false;
    hand({TouchPhase::began, *start_, *start_});
    return true;
}

std::optional<Milliseconds> TouchRouter::timeToLongPress() const
{
    if (!isKeptBack_ || !start_)
        return std::nullopt;
    return doubleTaps_.timeLeftToTap(now());
}

void TouchRouter::focusOn(Object& object)
{
    focus_ = Ref<Object>(object);
}

void TouchRouter::abandonTouch()
{
    focus_ = Ref<Object>();
    isKeptBack_ = false;
}

void TouchRouter::hand(const Touch& touch)
{
    for (Object* listener : search(touch.position).listeners) {
        if (deliver(*listener, touch))
            return;
    }
}

Milliseconds TouchRouter::now() const
{
    return root_.stage().now();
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
