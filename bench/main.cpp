// Reports each figure as a ratio against its floor. See docs/speed.md.
#include "bench/figures.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <cstdlib>

namespace {

using namespace roamly::bench;

struct Goal {
    const char* name;
    /// The highest ratio that meets it.
    double limit;
    // A plain function pointer, so the lambdas in the table must capture nothing. This also lets
    // the table be constexpr.
    Figure (*measure)();
};

// A limit is a multiple of the figure's own floor. For cold/puzzle the floor is 1000 / 60 ms, so a
// limit of 3 allows 50 ms.
constexpr std::array goals{
    Goal{"frame/particles25", 1.25, [] { return puzzleFrame(25); }},
    Goal{"frame/particles100", 1.25, [] { return puzzleFrame(100); }},
    Goal{"frame/opening100", 1, [] { return openingBurst(100); }},
    Goal{"launch", 1.5, launch},
    Goal{"open/puzzle", 3, openingPuzzles},
    Goal{"open/menu", 3, openingMenus},
    Goal{"scroll/album", 3, scrollingTheAlbum},
    Goal{"frame/celebration", 1, celebration},
    Goal{"cold/puzzle", 3, firstPuzzleOfEachType},
    Goal{"cold/panel", 2, firstSlideOfEachPanel},
    Goal{"lastPuzzle/open", 1.2, openingTheLastPuzzle},
    Goal{"lastPuzzle/save", 1.2, savingAtTheLastPuzzle},
    Goal{"memory/peak", 1, memory},
    Goal{"memory/growth", 1.1, memoryGrowth},
    Goal{"idle", 0.02, idling},
};

// The measurement runs in a child, and some measurements fork again for their rounds. A throw down
// there comes back as an exception from inFreshProcess and is caught here, so the goals that
// follow still run.
void report(benchmark::State& state, const Goal& goal)
{
    try {
        Figure figure;
        // Registered with a single iteration, so the body runs once and `figure` holds that one
        // result.
        while (state.KeepRunning())
            figure = inFreshProcess(goal.measure);
        state.counters = {{"measured", figure.measured},
                          {"floor", figure.floor},
                          {"ratio", figure.ratio()},
                          {"limit", goal.limit}};
        // A ratio equal to the limit still meets it. A floor of zero gives infinity or NaN, which
        // both fail the comparison and read as MISSED.
        const char* verdict = figure.ratio() <= goal.limit ? "met" : "MISSED";
        state.SetLabel(fmt::format("{} {}", verdict, figure.remark));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

/// The game and the floor both follow SDL_RENDER_DRIVER, so they are always on the same footing.
void chooseRenderer()
{
    ::setenv("SDL_RENDER_DRIVER", "software", /*overwrite=*/0);
    // Naming a renderer would otherwise switch off batching.
    ::setenv("SDL_RENDER_BATCHING", "1", 0);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    // Read back from the environment, because a driver that was already set is kept and should be
    // the one reported.
    benchmark::AddCustomContext("renderer", std::getenv("SDL_RENDER_DRIVER"));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    // Must come before the benchmarks run: the forked children inherit the environment, and the
    // game and the floor both create their renderers there.
    chooseRenderer();
    for (const Goal& goal : goals)
        benchmark::RegisterBenchmark(goal.name, report, goal)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Verdicts appear only in the report, so a missed goal does not change the exit status.
    return EXIT_SUCCESS;
}
