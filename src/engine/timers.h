// The work behind Object::after, Object::every and Object::eachFrame. Each changes how its owner
// looks, so it asks for frames only while its owner could be seen, and not before the owner says
// that anything of it could show.
#pragma once

#include "engine/scheduler.h"
#include "engine/sight.h"
#include "engine/stage.h"

#include <algorithm>
#include <utility>

namespace roamly::engine {

inline bool isOwnerSeen(const Object& owner)
{
    return owner.stage().now() >= owner.showsNothingUntil() && mayBeSeen(owner);
}

class Timer : public Work {
public:
    /// Fires `count` times, or without end when there is no count.
    Timer(const Object& owner, Milliseconds now, Milliseconds period, std::optional<int> count,
          Action action)
        : owner_(owner), period_(std::max(period, Milliseconds{1})), remaining_(count),
          action_(std::move(action))
    {
        due = now + period_;
    }

    void fire() override
    {
        *due += period_;
        hasEnded = remaining_ && --*remaining_ <= 0;
        action_();
    }

    bool isSeen() const override { return isOwnerSeen(owner_); }

    std::optional<Milliseconds> end() const override
    {
        if (!remaining_)
            return std::nullopt;
        return *due + period_ * (*remaining_ - 1);
    }

private:
    const Object& owner_;
    Milliseconds period_;
    std::optional<int> remaining_;
    Action action_;
};

class FrameListener : public Work {
public:
    FrameListener(const Object& owner, Milliseconds now, std::function<void(Milliseconds)> listener)
        : owner_(owner), lastFrame_(now), listener_(std::move(listener))
    {
        isMoving = true;
    }

    void follow(Milliseconds now) override { listener_(now - std::exchange(lastFrame_, now)); }

    bool isSeen() const override { return isOwnerSeen(owner_); }

    std::optional<Milliseconds> seenAgainAt() const override
    {
        const Milliseconds until = owner_.showsNothingUntil();
        if (until <= owner_.stage().now() || until == Milliseconds::max())
            return std::nullopt;
        return until;
    }

private:
    const Object& owner_;
    Milliseconds lastFrame_;
    std::function<void(Milliseconds)> listener_;
};

} // namespace roamly::engine
