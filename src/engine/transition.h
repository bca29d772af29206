// A timed change of an object, written as a sentence:
//
//     star.animate(600ms).delayed(100ms).moveTo(target).fadeTo(0).thenRemove();
//
// Each value starts from where it stands when the delay is over. Of two transitions that change one
// value at the same time, the one made later shows.
#pragma once

#include "engine/easing.h"
#include "engine/task.h"

namespace roamly::engine {

class Object;
class Tween;

class Transition : public Task {
public:
    Transition(Object& target, Milliseconds time);

    Transition& delayed(Milliseconds delay);
    Transition& eased(Easing easing);

    Transition& moveTo(Point position);
    Transition& xTo(double x);
    Transition& yTo(double y);
    Transition& fadeTo(double alpha);
    Transition& scaleTo(double scale) { return scaleTo(scale, scale); }
    Transition& scaleTo(double x, double y);
    /// For a Box: an image, a shape or a hit area.
    Transition& sizeTo(Size size);
    /// For a Text.
    Transition& fontSizeTo(double size);
    /// For anything else: `step` gets the eased progress, from 0 to exactly 1.
    Transition& drive(std::function<void(double)> step);

    /// Runs when the transition has finished, but not when it is cancelled.
    Transition& then(Action action);
    Transition& thenRemove();

private:
    Transition& change(double& value, double to);
    Transition& markAsResizing();

    Object* target_;
    std::shared_ptr<Tween> tween_;
};

} // namespace roamly::engine
