// The work behind Object::after, Object::every and Object::eachFrame.
#pragma once

#include "engine/scheduler.h"

#include <algorithm>
#include <utility>

namespace roamly::engine {

class Timer : public Work {
public:
    /// Fires `count` times, or without end when there is no count.
    Timer(Milliseconds now, Milliseconds period, std::optional<int> count, Action action)
        : period_(std::max(period, Milliseconds{1})), remaining_(count), action_(std::move(action))
    {
        due = now + period_;
    }

    void fire() override
    {
        *due += period_;
        hasEnded = remaining_ && --*remaining_ <= 0;
        action_();
    }

private:
    Milliseconds period_;
    std::optional<int> remaining_;
    Action action_;
};

class FrameListener : public Work {
public:
    FrameListener(Milliseconds now, std::function<void(Milliseconds)> listener)
        : lastFrame_(now), listener_(std::move(listener))
    {
        isMoving = true;
    }

    void follow(Milliseconds now) override { listener_(now - std::exchange(lastFrame_, now)); }

private:
    Milliseconds lastFrame_;
    std::function<void(Milliseconds)> listener_;
};

} // namespace roamly::engine
