/*
 * Gives each touch a holder in press and sends its later phases to that holder alone; without one,
 * they go nowhere.
 */
#include "platform/desktop/finger.h"

namespace roamly::platform::desktop {

void Finger::press(Point pixel, int clicks)
{
    // A touch still open must end before its holder is replaced.
    cancel();
    holder_ = alerts_.isOpen() ? Holder::alert : Holder::game;
    if (holder_ == Holder::alert && lastHolder_ != Holder::alert && clicks > 1)
        holder_ = Holder::nobody;
    lastHolder_ = holder_;
    send(TouchPhase::began, pixel);
}

void Finger::yieldToAlert()
{
    if (holder_ == Holder::game && alerts_.isOpen())
        cancel();
}

void Finger::send(TouchPhase phase, Point pixel)
{
    const Holder holder = holder_;
    position_ = pixel;
    // The holder is let go before the call, so yieldToAlert cannot cancel a touch that has ended.
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled)
        holder_ = Holder::nobody;

    if (holder == Holder::game)
        application_.touch(phase, pixel);
    else if (holder == Holder::alert)
        alerts_.touch(phase, pixel);
    yieldToAlert();
}

} // namespace roamly::platform::desktop
