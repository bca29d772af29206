#pragma once

#include <SDL.h>

namespace roamly::platform::desktop {

/// Keeps a part of SDL running for as long as it lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 flags) : flags_(flags), isRunning_(SDL_InitSubSystem(flags) == 0) {}
    ~Subsystem()
    {
        if (isRunning_)
            SDL_QuitSubSystem(flags_);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool isRunning() const { return isRunning_; }

private:
    Uint32 flags_;
    bool isRunning_;
};

} // namespace roamly::platform::desktop
