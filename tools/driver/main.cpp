/*
 * Runs the game without a window as a program that reads commands from standard input and answers
 * each on standard output. main() lets the command line fill one DriverOptions, whose text values
 * pass through the read functions here, and then hands it to serve(). A value that does not parse
 * throws a CLI::ValidationError, so no game is started with it.
 */
#include "driver/commands.h"
#include "driver/driver.h"
#include "state/text.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <iostream>

namespace {

using namespace roamly;

platform::EpochSeconds readNow(const std::string& text)
{
    if (const auto moment = driver::parseLocalTime(text))
        return *moment;
    throw CLI::ValidationError("--now", "expected YYYY-MM-DDTHH:MM:SS, not '" + text + "'");
}

/// Empty for a locale that has no country.
std::string readCountry(const std::string& text)
{
    // Capitals are made before the test, so "us" is taken as "US", while "usa" is refused.
    std::string country = state::upperCased(text);
    if (country.empty() || (country.size() == 2 && std::ranges::all_of(country, state::isCapital)))
        return country;
    throw CLI::ValidationError("--country", "expected two letters, not '" + text + "'");
}

std::uint64_t readSeed(const std::string& text)
{
    std::uint64_t seed = 0;
    const char* last = text.data() + text.size();
    // An unsigned from_chars takes no sign, so "-1" fails. "12x" stops at the x, which the test of
    // `end` catches, and a number too big for 64 bits comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), last, seed);
    if (error == std::errc() && end == last)
        return seed;
    throw CLI::ValidationError("--seed", "expected a whole number from 0, not '" + text + "'");
}

// The callbacks keep a reference to `options`, which must therefore outlive the parsing.
void addDriverOptions(CLI::App& app, driver::DriverOptions& options)
{
    using Text = const std::string&;
    core::addOption(app, "--now", "YYYY-MM-DDTHH:MM:SS", "The local time at the start",
                    [&](Text text) { options.now = readNow(text); });
    core::addOption(app, "--country", "CC", "The locale's country",
                    [&](Text text) { options.country = readCountry(text); });
    core::addOption(app, "--seed", "N", "The seed of the random generator",
                    [&](Text text) { options.seed = readSeed(text); });
}

void serve(const driver::DriverOptions& options)
{
    driver::Driver driver(options);
    std::string line;
    // The exit is tested first, so no further line is waited for once the game has ended. endl
    // flushes each answer, which a program at the other end of a pipe may need before it sends its
    // next command.
    while (!driver.hasExited() && std::getline(std::cin, line))
        std::cout << runCommand(driver, line) << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Plays Quonder Roamly from commands on standard input", "roamly-drive");
    driver::DriverOptions options;
    core::addLaunchOptions(app, options);
    addDriverOptions(app, options);
    if (const auto status = core::parseCommandLine(app, argc, argv))
        return *status;

    try {
        serve(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "roamly-drive: " << error.what() << '\n';
        return 1;
    }
}
