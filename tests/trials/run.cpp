/*
 * Counts the failures and figures of a run in a worker process, while supervise() watches from the
 * parent. The two share a Pulse in mapped memory, so the last activity can be read even after the
 * worker has died.
 */
#include "trials/run.h"

#include "trials/process.h"

#include <thread>
#include <utility>

namespace roamly::trials {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Far longer than any step takes, even under the sanitizers on a busy machine.
constexpr auto longestSilence = 90s;

} // namespace

void Run::round(int number, const std::function<void(platform::Random&)>& play)
{
    // With a plan seed of 100, round 3 plays seed 103, as round 0 of a run with seed 103 does.
    const std::uint64_t seed = plan.seed + static_cast<std::uint64_t>(number);
    announce(fmt::format("the round of --seed {}", seed));
    platform::Random random(seed);
    try {
        play(random);
    } catch (const std::exception& error) {
        ++failures_;
        fmt::print("FAILED in {}: {}\n", pulse_.activity.data(), error.what());
        std::fflush(stdout);
    }
}

void Run::announce(std::string_view activity)
{
    // Clearing first and copying at most 127 characters keeps a zero at the end, so the array
    // prints as a C string.
    pulse_.activity = {};
    activity.copy(pulse_.activity.data(), pulse_.activity.size() - 1);
    beat();
}

bool Run::report() const
{
    for (const auto& [what, amount] : figures_)
        fmt::print("{:>10}  {}\n", amount, what);
    fmt::print("{:>10}  failures\n", failures_);
    std::fflush(stdout);
    return failures_ == 0;
}

bool supervise(Trial trial, const Plan& plan)
{
    const Shared<Pulse> pulse;
    Child worker([&] {
        Run run(plan, *pulse);
        trial(run);
        run.announce("the end of the run");
        return run.report();
    });

    std::uint64_t beats = 0;
    for (auto lastBeat = Clock::now(); !worker.outcome(); std::this_thread::sleep_for(50ms)) {
        if (std::exchange(beats, pulse->beats) != pulse->beats) {
            lastBeat = Clock::now();
        } else if (Clock::now() - lastBeat > longestSilence) {
            fmt::print("FAILED: the game hangs\n");
            // Killing sets the outcome to false, which ends the loop.
            worker.kill();
        }
    }
    if (worker.outcome() != true)
        fmt::print("Got as far as {}\n", pulse->activity.data());
    return worker.outcome() == true;
}

} // namespace roamly::trials
