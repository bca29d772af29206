/*
 * Turns a touch into a whole number and lays out the filled part and the knob from it. Each
 * position goes from `follow` through `setValue`, which clamps and moves the shapes but runs no
 * callback.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace roamly::engine {
namespace {

constexpr int maxValue = 100;
constexpr double trackHeight = 10;
constexpr double knobRadius = 18;
constexpr double fingerRoom = 56;

} // namespace

Slider::Slider(Group& parent, Point position, double width, int value, const SliderStyle& style)
    : Group(parent, position), width_(width)
{
    addHitArea(*this, {width + fingerRoom, fingerRoom});
    addLine(*this, {-width / 2, 0}, {width / 2, 0}, trackHeight, style.track);
    filled_ = &addRect(*this, {0, trackHeight}, {-(width + trackHeight) / 2, 0},
                       {.fill = style.filled, .cornerRadius = trackHeight / 2});
    filled_->anchor = anchors::left;
    knob_ = &addCircle(*this, {}, knobRadius, style.knob);
    knob_->style.stroke = style.filled;
    knob_->style.strokeWidth = 3;

    // Needs `filled_` and `knob_`, so it comes after both are made.
    setValue(value);
    onTouch([this](const Touch& touch) { return follow(touch); });
}

void Slider::setValue(int value)
{
    value_ = std::clamp(value, 0, maxValue);
    // With a width of 200 and a value of 25, `reach` is 50: the filled part is 60 wide, to allow
    // for its round ends, and the knob stands at -50.
    const double reach = width_ * value_ / maxValue;
    filled_->size.width = reach + trackHeight;
    knob_->position.x = reach - width_ / 2;
}

bool Slider::follow(const Touch& touch)
{
    if (touch.phase == TouchPhase::began) {
        takeFocus();
        isHeld_ = true;
        if (onPress)
            onPress();
    }
    if (!isHeld_)
        return false;

    if (touch.phase != TouchPhase::cancelled) {
        // The origin is the middle of the track, hence the added half: 50 to the right of it on a
        // width of 200 gives 0.75, so a value of 75.
        const double share = toScreen().inverse()(touch.position).x / width_ + 0.5;
        setValue(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * maxValue)));
    }
    isHeld_ = !touch.isOver();
    if (!isHeld_ && onRelease)
        onRelease();
    return true;
}

} // namespace roamly::engine
