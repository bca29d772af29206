// One run of a trial: its size and seed, its figures, and a watch that survives a crash or a hang.
#pragma once

#include "platform/random.h"

#include <fmt/core.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace roamly::trials {

/// The game has done something wrong.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Arguments>
void require(bool isSo, fmt::format_string<Arguments...> complaint, Arguments&&... arguments)
{
    if (!isSo)
        throw Failure(fmt::format(complaint, std::forward<Arguments>(arguments)...));
}

struct Plan {
    int size = 1;
    std::uint64_t seed = 1;
    /// The puzzle at which the journey is joined.
    int from = 1;
};

/// What the watching process can see of the working one.
struct Pulse {
    std::atomic<std::uint64_t> beats = 0;
    std::array<char, 128> activity{};
};

class Run {
public:
    Run(const Plan& plan, Pulse& pulse) : plan(plan), pulse_(pulse) {}

    const Plan plan;

    /// Plays a round that owes nothing to the others. Round n draws from the run's seed plus n, so
    /// that seed alone repeats it. A failure is reported, and the run goes on.
    void round(int number, const std::function<void(platform::Random&)>& play);
    /// Says what is under way, and that the game has not hung.
    void announce(std::string_view activity);
    void beat() { ++pulse_.beats; }
    void count(std::string_view what, long amount = 1) { figures_[std::string(what)] += amount; }

    /// Prints the figures. False after any failure.
    bool report() const;

private:
    Pulse& pulse_;
    std::map<std::string, long> figures_;
    int failures_ = 0;
};

using Trial = void (*)(Run&);

/// Runs a trial in a process of its own. False when it fails, crashes, leaks or hangs.
bool supervise(Trial trial, const Plan& plan);

} // namespace roamly::trials
