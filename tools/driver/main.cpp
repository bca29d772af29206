#include "driver/commands.h"
#include "driver/driver.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

using namespace roamly;

void addDriverOptions(CLI::App& app, driver::DriverOptions& options)
{
    const auto takeNow = [&options](const std::string& text) {
        options.now = driver::parseLocalTime(text);
        if (!options.now)
            throw CLI::ValidationError("--now", "expected YYYY-MM-DDTHH:MM:SS, not '" + text + "'");
    };
    app.add_option_function<std::string>("--now", takeNow, "The local time at the start")
        ->type_name("YYYY-MM-DDTHH:MM:SS");
    app.add_option("--country", options.country, "The locale's country")->type_name("CC");
    app.add_option("--seed", options.seed, "The seed of the random generator")->type_name("N");
}

void serve(const driver::DriverOptions& options)
{
    driver::Driver driver(options);
    std::string line;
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
