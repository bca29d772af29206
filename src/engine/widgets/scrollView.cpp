/*
 * Moves a content group behind a clipping window; the content's position is the only record of the
 * offset, and `setOffset` is where it changes. A finger goes through `grab`, `drag` and `letGo`,
 * then `glide` runs each frame until `springBack`; the wheel and `scrollTo` use a timed transition
 * instead. The glide or transition is held in `motion_`. A grab or a timed scroll first calls
 * `stop` and measures `limit_` afresh, since dragging, gliding and the scroll bar rely on it.
 */
#include "engine/widgets/scrollView.h"

#include "engine/stage.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace roamly::engine {
namespace {

using namespace std::chrono_literals;

constexpr double handOverDistance = 5;
constexpr double overscrollResistance = 0.4;
constexpr double unitsPerNotch = 110;
// The strips in each soft edge. Every strip draws the whole group again, so with soft edges a
// frame takes 8 + 1 + 8 = 17 draws.
constexpr int softEdgeSteps = 8;

// Speeds are units a millisecond.
constexpr double maxSpeed = 8;
constexpr double restingSpeed = 0.03;
constexpr double catchingSpeed = 0.3;
/// A glide loses all but 1/e of its speed in this many milliseconds; past an end, much sooner.
constexpr double glideDecay = 400;
constexpr double overscrollDecay = 22;
/// A finger that rested this long before it lifted throws nothing.
constexpr Milliseconds restingTime = 90ms;

} // namespace

ScrollView::ScrollView(Group& parent, const ScrollOptions& options)
    : Group(parent, {options.window.centre().x, options.window.top}), options_(options),
      content_(add<Group>(Point{0, options.topPadding}))
{
    clipBox = anchoredBox(options.window.size(), anchors::top);
    if (options.hasScrollBar) {
        scrollBar_ = &add<ScrollBar>(clipBox->right() - options.scrollBarInset,
                                     options.window.height, options.scrollBarSheet);
    }
    onTouch([this](const Touch& touch) { return follow(touch); });
}

ScrollView* ScrollView::around(Object& object)
{
    for (Object* step = &object; step; step = step->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(step))
            return view;
    }
    return nullptr;
}

double ScrollView::maxOffset() const
{
    const double height = contentHeight_ ? *contentHeight_ : content_.bounds().bottom();
    const double padding = options_.topPadding + options_.bottomPadding;
    return std::max(0.0, height + padding - options_.window.height);
}

void ScrollView::scrollTo(double offset, Milliseconds time, Action onArrival)
{
    scrollFreelyTo(std::clamp(offset, 0.0, maxOffset()), time, std::move(onArrival));
}

void ScrollView::scrollFreelyTo(double offset, Milliseconds time, Action onArrival)
{
    stop();
    limit_ = maxOffset();
    const double from = this->offset();
    if (time == 0ms)
        setOffset(offset);
    Transition scroll = animate(time);
    scroll.eased(easing::out).drive([=, this](double t) { setOffset(std::lerp(from, offset, t)); });
    if (onArrival)
        scroll.then(std::move(onArrival));
    motion_ = scroll;
}

bool ScrollView::takeOver(const Touch& touch)
{
    if (touch.phase != TouchPhase::moved || std::abs(touch.travel().y) <= handOverDistance)
        return false;
    grab(touch);
    // Counts the travel so far into the first drag, which `grab` would have dropped: a finger that
    // went from 200 to 188 gives a step of 12.
    grip_->fingerY = touch.start.y;
    drag(touch);
    return true;
}

bool ScrollView::catchGlide()
{
    const bool wasFast = std::abs(velocity_) > catchingSpeed;
    velocity_ = 0;
    return wasFast;
}

void ScrollView::turnWheel(double notches)
{
    // Comes before `maxOffset` is read, as it may lengthen the content.
    if (onDragEnded)
        onDragEnded();
    // Quick turns add up from the pending target: two turns of -1 from 0 aim at 220, if the
    // content is long enough, wherever the first scroll has got to.
    const double target =
        std::clamp(wheelTarget_.value_or(offset()) - notches * unitsPerNotch, 0.0, maxOffset());
    report(ScrollEvent::touched);
    report(ScrollEvent::moved);
    scrollTo(target, 140ms, [this] {
        wheelTarget_.reset();
        reportLimit();
    });
    // Set last, because `scrollTo` calls `stop`, which clears it.
    wheelTarget_ = target;
}

void ScrollView::draw(const View& view)
{
    if (options_.softEdge == 0)
        return Group::draw(view);

    const auto depthOf = [this](double cutOff) {
        return std::clamp(cutOff, 0.0, options_.softEdge);
    };
    // An edge fades only as deep as content is cut off there: an offset of 30 less a padding of 20
    // gives 10, if `softEdge` allows as much.
    const double top = clipBox->top + depthOf(offset() - options_.topPadding + clipBox->top);
    const double bottom =
        clipBox->bottom() - depthOf(maxOffset() - offset() - options_.bottomPadding);
    drawFading(view, top, clipBox->top);
    drawRows(view, top, bottom, 1);
    drawFading(view, bottom, clipBox->bottom());
    view.canvas.setClip(view.clip);
}

/// Draws what lies between two heights, in whole pixels so that neighbours meet without a seam.
void ScrollView::drawRows(const View& view, double top, double bottom, double opacity)
{
    const double first = std::round(view.toPixels({0, top}).y);
    const double last = std::round(view.toPixels({0, bottom}).y);
    View strip = view;
    strip.clip = view.clip.intersection({view.clip.left, first, view.clip.width, last - first});
    strip.alpha *= opacity;
    Group::draw(strip);
}

void ScrollView::drawFading(const View& view, double from, double to)
{
    const double step = (to - from) / softEdgeSteps;
    for (int i = 0; i < softEdgeSteps; ++i) {
        // Towards the top the step is negative, so a strip's upper edge lies one step further.
        // From 40 to 0 the first strip runs from 35 to 40 at opacity 0.9375, the last from 0 to 5
        // at 0.0625.
        const double top = from + i * step + std::min(step, 0.0);
        drawRows(view, top, top + std::abs(step), 1 - (i + 0.5) / softEdgeSteps);
    }
}

bool ScrollView::follow(const Touch& touch)
{
    if (touch.phase == TouchPhase::began)
        grab(touch);
    else if (!grip_)
        return false;
    else if (touch.isOver())
        letGo();
    else
        drag(touch);
    return true;
}

void ScrollView::grab(const Touch& touch)
{
    takeFocus();
    grip_ = {touch.position.y, stage().now()};
    stop();
    limit_ = maxOffset();
    report(ScrollEvent::touched);
}

void ScrollView::drag(const Touch& touch)
{
    const double step = grip_->fingerY - touch.position.y;
    // At least 8 ms, so that two steps in the same instant neither divide by zero nor give a huge
    // speed.
    const auto elapsed = std::max(stage().now() - grip_->time, 8ms);
    velocity_ = std::lerp(velocity_, step / static_cast<double>(elapsed.count()), 0.6);
    velocity_ = std::clamp(velocity_, -maxSpeed, maxSpeed);
    grip_ = {touch.position.y, stage().now()};

    // The part of the step that lies beyond an end meets resistance.
    const auto inside = [this](double value) { return std::clamp(value, 0.0, limit_); };
    // Slack is the finger travel that the present overscroll stands for. With a limit of 500 and
    // an offset of 520 it is 50; a step of 10 makes `free` 560, and the new offset 524.
    const double slack = (offset() - inside(offset())) / overscrollResistance;
    const double free = inside(offset()) + slack + step;
    setOffset(inside(free) + (free - inside(free)) * overscrollResistance);
    report(ScrollEvent::moved);
}

void ScrollView::letGo()
{
    if (stage().now() - grip_->time > restingTime)
        velocity_ = 0;
    grip_.reset();
    if (onDragEnded) {
        onDragEnded();
        limit_ = maxOffset();
    }
    // Starts even without speed, as the first frame then springs back and reports the ends.
    motion_ = eachFrame([this](Milliseconds elapsed) { glide(elapsed); });
}

void ScrollView::glide(Milliseconds elapsed)
{
    const double decay = isOverscrolled() ? overscrollDecay : glideDecay;
    const double kept = std::exp(-static_cast<double>(elapsed.count()) / decay);
    // The distance covered while the speed decays exponentially, so it must use the speed from
    // before the decay. A throw at 2 units a millisecond goes about (2 - 0.03) * 400 = 788 units
    // if it meets no end.
    setOffset(offset() + velocity_ * decay * (1 - kept));
    velocity_ *= kept;
    if (std::abs(velocity_) < restingSpeed)
        springBack();
}

void ScrollView::springBack()
{
    stop();
    reportLimit();
    // `scrollTo` clamps, so asking for the present offset leads back to the nearest end: from -20
    // to 0.
    if (isOverscrolled())
        scrollTo(offset(), 300ms);
}

void ScrollView::stop()
{
    motion_.cancel();
    velocity_ = 0;
    wheelTarget_.reset();
}

void ScrollView::reportLimit()
{
    constexpr double nearEnough = 0.5;
    // Both ends are reported when there is nothing to scroll.
    if (offset() <= nearEnough)
        report(ScrollEvent::reachedTop);
    if (offset() >= limit_ - nearEnough)
        report(ScrollEvent::reachedBottom);
}

void ScrollView::setOffset(double offset)
{
    content_.position.y = options_.topPadding - offset;
    // The bar divides by the limit, so it is left alone when the list cannot move.
    if (scrollBar_ && limit_ > 0) {
        scrollBar_->show(offset, limit_);
        if (!options_.keepsScrollBar)
            scrollBar_->fadeAway();
    }
    if (onOffsetChanged)
        onOffsetChanged();
}

void ScrollView::report(ScrollEvent event) const
{
    if (onScroll)
        onScroll(event);
}

} // namespace roamly::engine
