#pragma once

#include "platform/application.h"
#include "platform/desktop/alertBox.h"

namespace roamly::platform::desktop {

/// The player's one finger. A touch belongs, until it ends, to whoever had its beginning: the
/// open alert if there is one, or else the game.
class Finger {
public:
    Finger(Application& application, AlertBox& alerts) : application_(application), alerts_(alerts)
    {
    }

    void press(Point pixel);
    void move(Point pixel) { send(TouchPhase::moved, pixel); }
    void lift(Point pixel) { send(TouchPhase::ended, pixel); }
    void cancel() { send(TouchPhase::cancelled, position_); }
    /// Takes the touch away from the game if an alert has opened over it.
    void yieldToAlert();

private:
    enum class Holder { nobody, game, alert };

    void send(TouchPhase phase, Point pixel);

    Application& application_;
    AlertBox& alerts_;
    Holder holder_ = Holder::nobody;
    Point position_;
};

} // namespace roamly::platform::desktop
