/*
 * Turns the command line into a trial and its plan, then runs the trial under supervision with its
 * temporary files in a scratch directory. Each entry of the table becomes a subcommand, and all of
 * them fill in the same plan. The exit status is 0 when the supervised trial succeeds.
 */
#include "core/commandLine.h"
#include "support/temporaryDirectory.h"
#include "trials/trials.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

namespace {

using namespace roamly;
using namespace roamly::trials;

struct Entry {
    const char* name;
    Trial trial;
    int fullSize;
    const char* description;
};

constexpr Entry entries[] = {
    {"journey", journeyTrial, state::regularPuzzleCount, "Flies SIZE puzzles in one sitting"},
    {"side", sideTrial, state::inflightPuzzleCount, "Plays SIZE puzzles of each other kind"},
    {"hints", hintsTrial, 7'328, "Finishes SIZE puzzles by hints alone"},
    {"monkey", monkeyTrial, 1'000'000, "Takes SIZE random steps"},
    {"kill", killTrial, 1'000, "Kills a playing process SIZE times"},
    {"disk", diskTrial, 1'000, "Plays SIZE times on a full or read-only disk"},
    {"mutate", mutateTrial, 100'000, "Feeds the game SIZE damaged files"},
};

/// The game syncs every save, which a real disk would make the slowest part of each trial.
void preferMemoryForFiles()
{
    constexpr const char* memory = "/dev/shm";
    // Without replacing, a TMPDIR that the user has set keeps priority over memory.
    if (::access(memory, W_OK) == 0)
        ::setenv("TMPDIR", memory, /*replace=*/0);
}

bool runTrial(Trial trial, const Plan& plan)
{
    // Comes before scratch is made, so that TMPDIR can decide where it goes. Afterwards TMPDIR
    // names scratch itself, for whatever the trial creates.
    preferMemoryForFiles();
    // Takes with it whatever a crashed trial leaves behind.
    const support::TemporaryDirectory scratch;
    ::setenv("TMPDIR", scratch.path().c_str(), /*replace=*/1);
    return supervise(trial, plan);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Puts Quonder Roamly through a long run", "roamly-trial");
    // Exactly one subcommand has to be given, so chosen is set by the time the trial runs.
    app.require_subcommand(1);
    Plan plan;
    Trial chosen = nullptr;
    for (const Entry& entry : entries) {
        CLI::App* command = app.add_subcommand(entry.name, entry.description);
        // Runs when the subcommand is met but before its options are read, so --size can still
        // override the full size. The entry lives in the static table, so the reference outlasts
        // the loop.
        command->preparse_callback([&](std::size_t) {
            chosen = entry.trial;
            plan.size = entry.fullSize;
        });
        command->add_option("--size", plan.size, fmt::format("By default {}", entry.fullSize))
            ->check(CLI::PositiveNumber);
        command->add_option("--seed", plan.seed, "The seed of every random choice");
    }
    // The other subcommands do not take this option and keep the plan's default.
    app.get_subcommand("journey")
        ->add_option("--from", plan.from, "The first puzzle")
        ->check(CLI::Range(1, state::regularPuzzleCount));

    if (const auto status = core::parseCommandLine(app, argc, argv))
        return *status;
    return runTrial(chosen, plan) ? 0 : 1;
}
