// The game as its host sees it: something to feed with touches and time, and to draw.
#pragma once

#include "platform/geometry.h"

#include <chrono>
#include <optional>

namespace roamly::platform {

enum class TouchPhase { began, moved, ended, cancelled };
enum class SystemEvent { suspend, resume, exit };

/// Positions are pixels of the canvas. There is one finger at a time.
class Application {
public:
    virtual ~Application() = default;

    virtual void touch(TouchPhase phase, Point pixel) = 0;
    /// A positive number of notches scrolls towards the top of the list under the pointer.
    virtual void wheel(Point pixel, double notches) = 0;
    /// A host may stop the game's time once it has told of a suspend: what the game does in
    /// answer, such as sliding a panel away, is over by the time the call returns.
    virtual void systemEvent(SystemEvent event) = 0;

    /// Runs one frame: timers, animations and finished downloads.
    virtual void advance(std::chrono::milliseconds elapsed) = 0;
    /// Whether anything visible has changed since the last `draw`.
    virtual bool needsDrawing() const = 0;
    virtual void draw() = 0;
    /// How long the host may sleep, input aside, before the next `advance`: zero while anything
    /// moves, nothing when no timer is waiting.
    virtual std::optional<std::chrono::milliseconds> idleTime() const = 0;
};

} // namespace roamly::platform
