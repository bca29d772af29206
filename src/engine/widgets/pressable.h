#pragma once

#include "engine/group.h"

namespace roamly::engine {

class ScrollView;

/// A group that acts when a touch begins and ends on it. Inside a scroll view it gives the touch up
/// to the list as soon as the finger drags.
class Pressable : public Group {
public:
    explicit Pressable(Group& parent, Point position = {});

    /// A disabled one still keeps touches from what lies behind it.
    bool isEnabled = true;
    Action onPress;
    Action onRelease;
    /// A list on the same screen that takes its drags, although it does not lie inside it.
    ScrollView* dragsList = nullptr;

    /// Where on the screen it was last touched.
    Point touchPoint() const { return touchPoint_; }

protected:
    /// The finger has come onto it, or has left it.
    virtual void showPressed(bool /*isPressed*/) {}

private:
    bool follow(const Touch& touch);
    void press();

    bool isHeld_ = false;
    Point touchPoint_;
};

} // namespace roamly::engine
