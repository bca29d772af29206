// The options that the game and the driver share.
#pragma once

#include "platform/geometry.h"
#include "state/buildSettings.h"

#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace roamly::core {

struct LaunchOptions {
    /// The build's settings, with the command line's store and server in them.
    state::BuildSettings build = state::defaultBuildSettings();
    std::optional<std::string> dataDirectory;
    std::optional<platform::PixelSize> screen;
    std::optional<std::string> caFile;
};

/// An option with one value. `take` refuses a bad one by throwing `CLI::ValidationError`.
CLI::Option& addOption(CLI::App& app, const std::string& name, const std::string& valueName,
                       const std::string& help,
                       const std::function<void(const std::string&)>& take);
void addLaunchOptions(CLI::App& app, LaunchOptions& options);

/// The exit status when the program is not to run: 0 after the help, and 2 after one line about a
/// bad option.
std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv);

} // namespace roamly::core
