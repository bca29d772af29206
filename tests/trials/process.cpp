/*
 * Runs work in a forked copy of the process, which the parent polls and can kill. outcome()
 * collects the ended process once and keeps the result; kill() asks it first, so that no signal
 * goes to an id that has been given back to the system.
 */
#include "trials/process.h"

#include <fmt/core.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <system_error>

namespace roamly::trials {
namespace {

pid_t spawn(const std::function<bool()>& work)
{
    // Output still buffered at the fork would be copied and printed by both processes.
    std::fflush(nullptr);
    const pid_t id = ::fork();
    if (id < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (id > 0)
        return id;

    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    bool wentWell = false;
    try {
        wentWell = work();
    } catch (const std::exception& error) {
        fmt::print("FAILED: {}\n", error.what());
    }
    // An orderly exit, so that the leak check runs.
    std::exit(wentWell ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

Child::Child(const std::function<bool()>& work) : id_(spawn(work)) {}

std::optional<bool> Child::outcome()
{
    int status = 0;
    // While the child runs, waitpid() returns 0 and the outcome stays empty.
    if (!outcome_ && ::waitpid(id_, &status, WNOHANG) == id_) {
        if (WIFSIGNALED(status))
            fmt::print("FAILED: the game died of signal {}\n", WTERMSIG(status));
        outcome_ = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }
    return outcome_;
}

void Child::kill()
{
    if (outcome())
        return;
    ::kill(id_, SIGKILL);
    ::waitpid(id_, nullptr, 0);
    outcome_ = false;
}

} // namespace roamly::trials
