// The whole desktop platform: a window, sound, files, the network and the loop that runs the game.
#pragma once

#include "platform/application.h"
#include "platform/platform.h"

#include <memory>
#include <optional>
#include <string>

namespace roamly::platform::desktop {

struct DesktopOptions {
    /// The device screen in pixels; by default a 9:16 window that fits the desktop.
    std::optional<PixelSize> screen;
    std::optional<std::string> dataDirectory;
    /// A further certificate authority to trust.
    std::optional<std::string> caFile;
};

class Desktop {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display or the
    /// resources are missing.
    explicit Desktop(const DesktopOptions& options);
    ~Desktop();

    Platform platform();
    /// Runs the application until it has had its exit event. Gives the process's exit status.
    int run(Application& application);

private:
    struct Devices;

    std::unique_ptr<Devices> devices_;
};

} // namespace roamly::platform::desktop
