// roamly-bake: turns content/ and the drawing code into the resources beside this program.
#include "bake/oven/oven.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// The first variable that is set and not empty decides. Without either, the cache stays in the
// build directory and is not shared with others.
fs::path defaultCache(const fs::path& buildDirectory)
{
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && *cacheHome)
        return fs::path(cacheHome) / "roamly-bake";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache/roamly-bake";
    return buildDirectory / "bake-cache";
}

/// Sources older than both the program and the start of its build are the ones it was made from.
fs::file_time_type compileTime(const fs::path& program)
{
    const auto linked = fs::last_write_time(program);
    const fs::path marker = program.string() + ".started";
    // A source saved while the build ran is older than the program but newer than the marker. The
    // earlier time makes it count as changed.
    return fs::exists(marker) ? std::min(linked, fs::last_write_time(marker)) : linked;
}

} // namespace

int main(int argc, char** argv)
try {
    using namespace roamly::bake;
    // The real place of the running program, whatever the working directory or the name it was
    // called by.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // These are defaults, so they must be set before parsing, which overwrites those given as
    // options.
    OvenSettings settings{.project = projectDirectory(),
                          .resources = program.parent_path() / "resources",
                          .cache = defaultCache(program.parent_path()),
                          .compiledAt = compileTime(program)};

    CLI::App app{"Bakes the resources of Quonder Roamly"};
    app.add_option("--only", settings.only, "Bake only these families");
    app.add_option("--out", settings.resources, "The resource directory");
    app.add_option("--cache", settings.cache, "Where finished families are shared")
        ->envname("ROAMLY_BAKE_CACHE");
    app.add_option("-j,--jobs", settings.threads, "How many jobs run at once");
    // Returns from main() by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    return bakeFamilies(allFamilies(), settings) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "roamly-bake: {}\n", error.what());
    return EXIT_FAILURE;
}
