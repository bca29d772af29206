/*
 * Compares each new touch with the last noted tap, by time, by distance and by what listens there.
 * For each touch `begin` comes first, as it resets what `isTap` relies on, and `noteEnd` last,
 * leaving a snapshot for the next `begin`.
 */
#include "engine/doubleTaps.h"

#include <algorithm>
#include <cmath>

namespace roamly::engine {
namespace {

double distance(Point from, Point to)
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

} // namespace

bool DoubleTaps::begin(Point position, Milliseconds now)
{
    beganAt_ = now;
    hasStrayed_ = false;
    // With the default rule a touch 499 ms later and 40 away is still considered, one 500 ms later
    // is not.
    if (!lastTap_ || now - lastTap_->end >= rule.time ||
        distance(lastTap_->position, position) > rule.distance)
        return false;
    // Looks again where the first tap ended, not where this one came down.
    if (!isUnchangedSince(*lastTap_))
        return true;
    const std::vector<Object*> listeners = search_(position);
    if (!listeners.empty() && listeners.front()->takesRepeats)
        return false;
    // Two empty lists are equal too, so a repeated tap on nothing counts as a second tap.
    return std::ranges::equal(
        listeners, lastTap_->listeners,
        [](Object* listener, const Listener& noted) { return listener == noted.object.get(); });
}

bool DoubleTaps::isTap(const Touch& touch, Milliseconds now)
{
    // Once strayed, a finger that returns to its start is still no tap.
    hasStrayed_ = hasStrayed_ || distance(touch.start, touch.position) > rule.tapTravel;
    return !hasStrayed_ && now - beganAt_ < rule.time;
}

Milliseconds DoubleTaps::timeLeftToTap(Milliseconds now) const
{
    return std::max(Milliseconds{0}, beganAt_ + rule.time - now);
}

void DoubleTaps::noteEnd(const Touch& touch, Milliseconds now)
{
    // Cleared first, so a drag or a long press leaves no tap to compare with.
    lastTap_.reset();
    if (touch.phase == TouchPhase::ended && isTap(touch, now))
        lastTap_ = {touch.position, now, listenersAt(touch.position)};
}

std::vector<DoubleTaps::Listener> DoubleTaps::listenersAt(Point position) const
{
    std::vector<Listener> listeners;
    for (Object* listener : search_(position))
        listeners.push_back({*listener, listener->screenBounds()});
    return listeners;
}

bool DoubleTaps::isUnchangedSince(const LastTap& tap) const
{
    const auto isSame = [](const Listener& listener, const Listener& noted) {
        return listener.object.get() == noted.object.get() && listener.box == noted.box;
    };
    return std::ranges::equal(listenersAt(tap.position), tap.listeners, isSame);
}

} // namespace roamly::engine
