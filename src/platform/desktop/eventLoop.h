// Feeds the game with input and time: sixty frames a second while something moves, and asleep
// when nothing does. The game's time stands still while the window is minimised.
#pragma once

#include "platform/desktop/desktopServices.h"
#include "platform/desktop/finger.h"
#include "platform/desktop/mixerAudio.h"
#include "platform/desktop/window.h"
#include "platform/downloads.h"

namespace roamly::platform::desktop {

class EventLoop {
public:
    struct Devices {
        Window& window;
        AlertBox& alerts;
        MixerAudio& audio;
        const Downloads& downloads;
        DesktopServices& services;
    };

    EventLoop(Application& application, const Devices& devices);

    /// Returns when the window is closed, the process is asked to end, or the game asks to exit.
    void run();

private:
    using Time = std::chrono::steady_clock::time_point;

    void advance();
    void draw();
    Time nextWake() const;
    void handleEventsUntil(Time wake);
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setSuspended(bool isSuspended);

    Application& application_;
    Devices devices_;
    Finger finger_;
    /// The moment up to which the game's time has been advanced.
    Time gameTime_;
    Time nextFrame_;
    /// When a window that is being resized will have been left alone for long enough.
    std::optional<Time> reshapeTime_;
    bool isStale_ = true;
    bool isSuspended_ = false;
};

} // namespace roamly::platform::desktop
