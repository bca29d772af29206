/*
 * Feeds single options to the launch option parser as a command line would. Bad ones must give
 * status 2 and a one-line complaint, and good ones no status and a stored value.
 */
#include "core/commandLine.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

namespace roamly::core {
namespace {

// Takes its strings by value because the argument array needs writable characters, which must last
// until parsing is over.
std::optional<int> parse(std::string option, std::string value, LaunchOptions& options)
{
    std::string program = "roamly";
    std::array arguments{program.data(), option.data(), value.data()};
    CLI::App app("", program);
    addLaunchOptions(app, options);
    return parseCommandLine(app, arguments.size(), arguments.data());
}

TEST(CommandLine, ABadOptionGetsOneLineThatNamesIt)
{
    // The store name has a line break of its own, which must not split the complaint. Port 99999
    // is above the highest, 65535.
    const std::pair<std::string, std::string> mistakes[] = {
        {"--store", "two\nlines"},   {"--screen", "540"},        {"--screen", "0x0"},
        {"--server", "host/path"},   {"--server", "host:99999"}, {"--data-dir", ""},
        {"--data-dir", "/dev/null"}, {"--ca-file", "/no/such"},  {"--unheard-of", "1"},
    };
    for (const auto& [option, value] : mistakes) {
        LaunchOptions options;
        // Capturing has to start before the parse, or the complaint would go to the real stderr.
        testing::internal::CaptureStderr();
        const auto status = parse(option, value, options);
        const std::string complaint = testing::internal::GetCapturedStderr();

        EXPECT_EQ(status, 2) << option << ' ' << value;
        EXPECT_THAT(complaint, testing::HasSubstr(option));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
}

TEST(CommandLine, AServerMayHaveAPortOrBeLeftEmpty)
{
    // Covers the highest port and an IPv6 address, whose brackets keep its colons apart from the
    // port's.
    for (const char* server : {"example.org", "localhost:65535", "[::1]:8443", ""}) {
        LaunchOptions options;
        EXPECT_EQ(parse("--server", server, options), std::nullopt) << server;
        EXPECT_EQ(options.build.serverHost, server);
    }
}

} // namespace
} // namespace roamly::core
