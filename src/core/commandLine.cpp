/*
 * Defines the launch options and turns their text into checked values. addLaunchOptions()
 * registers a callback for each option, and parseCommandLine() makes CLI11 run them. A reader that
 * refuses its text throws CLI::ValidationError, which travels out through the parse and ends as
 * one line on stderr with status 2. Options that are not given leave the defaults in LaunchOptions
 * as they were.
 */
#include "core/commandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fmt/core.h>
#include <regex>

namespace roamly::core {
namespace {

constexpr int badOptionStatus = 2;
constexpr int shortestSide = 100;
constexpr int longestSide = 8192;
constexpr int highestPort = 65535;

platform::PixelSize readScreen(const std::string& text)
{
    std::smatch parts;
    // At most four digits a side keeps std::stoi within range. The limits are checked afterwards:
    // 50x200 matches the pattern but fails on its shorter side.
    if (std::regex_match(text, parts, std::regex(R"((\d{1,4})x(\d{1,4}))"))) {
        const platform::PixelSize size{std::stoi(parts[1]), std::stoi(parts[2])};
        // std::minmax returns references into size, so size has to be a named object that lives as
        // long as they do.
        const auto [shorter, longer] = std::minmax(size.width, size.height);
        if (shorter >= shortestSide && longer <= longestSide)
            return size;
    }
    throw CLI::ValidationError("--screen",
                               fmt::format("expected WxH, each from {} to {} pixels, not '{}'",
                                           shortestSide, longestSide, text));
}

state::Store readStore(const std::string& text)
{
    if (const auto store = state::storeNamed(text))
        return *store;
    throw CLI::ValidationError(
        "--store", fmt::format("expected apple, google, amazon or none, not '{}'", text));
}

std::string readServer(const std::string& text)
{
    // Group 4 is the port's digits. The whole pattern is optional, so empty text passes, but a
    // port without a host does not. A bracketed form takes hexadecimal digits and colons.
    const std::regex hostAndPort(R"((([\w.-]+|\[[0-9A-Fa-f:]+\])(:(\d{1,5}))?)?)");
    std::smatch parts;
    // An absent port must be tested before std::stoi, which throws on empty text. Five digits can
    // still be too large: 70000 matches the pattern and is refused here.
    if (std::regex_match(text, parts, hostAndPort) &&
        (!parts[4].matched || std::stoi(parts[4]) <= highestPort))
        return text;
    throw CLI::ValidationError("--server", fmt::format("expected HOST[:PORT], not '{}'", text));
}

/// It need not exist yet.
std::string readDataDirectory(const std::string& text)
{
    std::error_code ignored;
    // The overload with an error code reports a missing path through the status instead of
    // throwing, so a directory that is yet to be made is accepted and an existing plain file is
    // refused.
    const auto status = std::filesystem::status(text, ignored);
    if (text.empty() || (exists(status) && !is_directory(status)))
        throw CLI::ValidationError("--data-dir", fmt::format("'{}' is not a directory", text));
    return text;
}

} // namespace

CLI::Option& addOption(CLI::App& app, const std::string& name, const std::string& valueName,
                       const std::string& help, const std::function<void(const std::string&)>& take)
{
    return *app.add_option_function<std::string>(name, take, help)->type_name(valueName);
}

// The callbacks hold a reference to options and run during the parse, so options must still be
// alive then.
void addLaunchOptions(CLI::App& app, LaunchOptions& options)
{
    using Text = const std::string&;
    addOption(app, "--data-dir", "DIR", "Where saved games and downloads are kept",
              [&](Text text) { options.dataDirectory = readDataDirectory(text); });
    addOption(app, "--store", "NAME", "The store target: apple, google, amazon or none",
              [&](Text text) { options.build.store = readStore(text); });
    addOption(app, "--screen", "WxH", "The device's screen in pixels",
              [&](Text text) { options.screen = readScreen(text); });
    addOption(app, "--server", "HOST[:PORT]", "The server of the daily puzzles",
              [&](Text text) { options.build.serverHost = readServer(text); });
    addOption(app, "--ca-file", "FILE", "A further certificate authority to trust", [&](Text text) {
        options.caFile = text;
    }).check(CLI::ExistingFile.description(""));
}

std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv)
{
    try {
        app.parse(argc, argv);
        // An empty result tells the caller to carry on and run the program.
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // CLI::Success derives from CLI::ParseError, so its handler must stand first; otherwise a
        // request for help would be reported as a bad option.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::string line = error.what();
        // Line breaks inside the message are flattened to keep the report on one line.
        std::ranges::replace(line, '\n', ' ');
        fmt::print(stderr, "{}: {}\n", app.get_name(), line);
        return badOptionStatus;
    }
}

} // namespace roamly::core
