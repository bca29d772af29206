#pragma once

#include "engine/box.h"
#include "engine/group.h"

namespace roamly::engine {

struct SliderStyle {
    Color track;
    Color filled;
    Color knob;
};

/// A knob on a horizontal track, for a whole number from 0 to 100.
class Slider : public Group {
public:
    Slider(Group& parent, Point position, double width, int value, const SliderStyle& style);

    int value() const { return value_; }
    void setValue(int value);

    Action onPress;
    Action onRelease;

private:
    bool follow(const Touch& touch);

    double width_;
    int value_ = 0;
    bool isHeld_ = false;
    Shape* filled_ = nullptr;
    Shape* knob_ = nullptr;
};

} // namespace roamly::engine
