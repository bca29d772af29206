/*
 * Reads the command line, builds the desktop platform and a game on top of it, and returns what
 * running the game's stage yields as the exit status.
 */
#include "core/commandLine.h"
#include "core/startUp.h"
#include "platform/desktop/desktop.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace roamly;

int play(const core::LaunchOptions& options)
{
    platform::desktop::Desktop desktop({options.screen, options.dataDirectory, options.caFile});
    const platform::Platform device = desktop.platform();
    const auto seed = static_cast<std::uint64_t>(device.clock.now());
    // Declared after `desktop`, so the game is destroyed first, while the platform it was started
    // with still exists.
    const auto game = core::startUp(device, options.build, seed);
    return desktop.run(game->stage());
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Quonder Roamly, a word search around the world", "roamly");
    core::LaunchOptions options;
    core::addLaunchOptions(app, options);
    // A status means that the command line alone ends the run, before any platform is built.
    if (const auto status = core::parseCommandLine(app, argc, argv))
        return *status;

    try {
        return play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "roamly: {}\n", error.what());
        return 1;
    }
}
