#pragma once

#include "platform/application.h"
#include "platform/desktop/alertBox.h"

namespace roamly::platform::desktop {

/// The player's one finger. A touch belongs, until it ends, to whoever had its beginning: the
/// open alert if there is one, or else the game. The later clicks of a quick series whose first
/// brought an alert up belong to nobody, for nobody has read the alert yet.
class Finger {
public:
    Finger(Application& application, AlertBox& alerts) : application_(application), alerts_(alerts)
    {
    }

    /// `clicks` counts the presses of a quick series on one spot, as the system tells them.
    void press(Point pixel, int clicks = 1);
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
    /// Who had the last touch that began.
    Holder lastHolder_ = Holder::nobody;
    Point position_;
};

} // namespace roamly::platform::desktop
