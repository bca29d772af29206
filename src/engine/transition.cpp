/*
 * Changes an object over time through a Tween that the object owns, while the Transition is the
 * handle that fills it in. The constructor makes the tween due at once, and the chained calls set
 * its delay, easing, tracks, steps and completions. At the first due time the starting values are
 * read; at the second the final values are shown and the completions run.
 */
#include "engine/transition.h"

#include "engine/box.h"
#include "engine/sight.h"
#include "engine/stage.h"
#include "engine/text.h"

#include <cmath>
#include <utility>

namespace roamly::engine {

/// Falls due twice: when its delay is over, and at its end. Its steps change only how its target
/// looks within the target's box.
class Tween : public Work {
public:
    explicit Tween(Object& target) : target_(target) {}

    struct Track {
        double* value;
        double to;
        double from = 0;
    };

    void fire() override { isMoving ? finish() : start(); }

    void follow(Milliseconds now) override
    {
        // The share of the time still to go: with 150 ms left of 600 it is 0.25, so the easing
        // gets 0.75.
        const double left = std::chrono::duration<double>(*due - now) / time;
        show(easing(1 - left));
    }

    /// Seen when the target could be seen anywhere on its way, as it stands now or as it will end,
    /// and when it has finished with completions, which may change anything.
    bool isSeen() const override
    {
        if (hasEnded)
            return !completions.empty();
        const auto box = [this] { return target_.toParent().boundsOf(target_.reach()); };
        // Joins the present and the final box, since a target may cross the screen between two
        // places that both lie outside it.
        const Rect way = box().unitedWith(atEnd(box));
        return mayBeSeen(target_, way) || atEnd([&] { return mayBeSeen(target_, way); });
    }

    // Before the start, `due` is only the end of the delay: made at 1000 with a delay of 100 and a
    // time of 600, it is due at 1100 and ends at 1700.
    std::optional<Milliseconds> end() const override { return isMoving ? *due : *due + time; }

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
        // At 1 the interpolation gives exactly the final value, whatever the last frame showed.
        show(1);
        hasEnded = true;
        for (const Action& completion : completions)
            completion();
    }

    /// What `measure` gives with the target as it will stand at the end.
    template <class Measure>
    auto atEnd(Measure measure) const -> decltype(measure())
    {
        std::vector<double> present;
        for (const Track& track : tracks)
            present.push_back(std::exchange(*track.value, track.to));
        const auto result = measure();
        for (std::size_t i = 0; i < tracks.size(); ++i)
            *tracks[i].value = present[i];
        return result;
    }

    void show(double progress)
    {
        for (const Track& track : tracks)
            *track.value = std::lerp(track.from, track.to, progress);
        for (const auto& step : steps)
            step(progress);
    }

    Object& target_;
};

Transition::Transition(Object& target, Milliseconds time)
    : target_(&target), tween_(std::make_shared<Tween>(target))
{
    tween_->time = time;
    tween_->due = target.stage().now();
    Task::operator=(target.own(tween_));
}

// Must come before the start, as `due` stands for the end afterwards. Repeated calls add up.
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
    // Throws std::bad_cast for a target that is no Box, before any track is added.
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
    // Captures the pointer itself, since the Transition may be gone by the time this runs.
    return then([target = target_] { target->remove(); });
}

// Keeps the address of the value, which must stay valid as long as the tween can run.
Transition& Transition::change(double& value, double to)
{
    tween_->tracks.push_back({&value, to});
    return *this;
}

Transition& Transition::markAsResizing()
{
    // The mark comes off at the end, where `finish` passes exactly 1.
    return drive([target = target_](double progress) { target->noteResizing(progress < 1); });
}

} // namespace roamly::engine
