#include "engine/transition.h"

#include "engine/box.h"
#include "engine/stage.h"
#include "engine/text.h"

#include <cmath>

namespace roamly::engine {

/// Falls due twice: when its delay is over, and at its end.
class Tween : public Work {
public:
    struct Track {
        double* value;
        double to;
        double from = 0;
    };

    void fire() override { isMoving ? finish() : start(); }

    void follow(Milliseconds now) override
    {
        const double left = std::chrono::duration<double>(*due - now) / time;
        show(easing(1 - left));
    }

    Milliseconds time{0};
    Easing easing = easing::linear;
    std::vector<Track> tracks;
    std::vector<std::function<void(double)>> steps;
    std::vector<Action> completions;

private:
    void start()
    {
        for (Track& track : tracks)
            track.from = *track.value;
        isMoving = true;
        *due += time;
    }

    void finish()
    {
        show(1);
        hasEnded = true;
        for (const Action& completion : completions)
            completion();
    }

    void show(double progress)
    {
        for (const Track& track : tracks)
            *track.value = std::lerp(track.from, track.to, progress);
        for (const auto& step : steps)
            step(progress);
    }
};

Transition::Transition(Object& target, Milliseconds time)
    : target_(&target), tween_(std::make_shared<Tween>())
{
    tween_->time = time;
    tween_->due = target.stage().now();
    Task::operator=(target.own(tween_));
}

Transition& Transition::delayed(Milliseconds delay)
{
    *tween_->due += delay;
    return *this;
}

Transition& Transition::eased(Easing easing)
{
    tween_->easing = easing;
    return *this;
}

Transition& Transition::moveTo(Point position)
{
    return xTo(position.x).yTo(position.y);
}

Transition& Transition::xTo(double x)
{
    return change(target_->position.x, x);
}

Transition& Transition::yTo(double y)
{
    return change(target_->position.y, y);
}

Transition& Transition::fadeTo(double alpha)
{
    return change(target_->alpha, alpha);
}

Transition& Transition::scaleTo(double x, double y)
{
    return change(target_->scale.x, x).change(target_->scale.y, y).markAsResizing();
}

Transition& Transition::sizeTo(Size size)
{
    Box& box = dynamic_cast<Box&>(*target_);
    return change(box.size.width, size.width).change(box.size.height, size.height);
}

Transition& Transition::fontSizeTo(double size)
{
    return change(dynamic_cast<Text&>(*target_).font.size, size).markAsResizing();
}

Transition& Transition::drive(std::function<void(double)> step)
{
    tween_->steps.push_back(std::move(step));
    return *this;
}

Transition& Transition::then(Action action)
{
    tween_->completions.push_back(std::move(action));
    return *this;
}

Transition& Transition::thenRemove()
{
    return then([target = target_] { target->remove(); });
}

Transition& Transition::change(double& value, double to)
{
    tween_->tracks.push_back({&value, to});
    return *this;
}

Transition& Transition::markAsResizing()
{
    return drive([target = target_](double progress) { target->noteResizing(progress < 1); });
}

} // namespace roamly::engine
