/*
 * Runs the desktop's xdg tools as separate processes, either to ask whether a MIME type has a
 * default program or to open a target. Both go through one helper that returns the child's process
 * id, and each caller reaps its child: the query waits at once, the opening leaves that to a
 * detached thread.
 */
#include "platform/desktop/handlers.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <thread>
#include <vector>

namespace roamly::platform::desktop {
namespace {

/// Starts a program in a session of its own, so that it outlives the game and its terminal.
std::optional<pid_t> spawn(std::vector<std::string> command, std::optional<int> output = {})
{
    // The one extra element stays null and ends the list, as posix_spawnp requires.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        arguments[i] = command[i].data();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    // File actions run in the order they were added, so the pipe replaces the /dev/null just
    // opened as standard output.
    if (output)
        posix_spawn_file_actions_adddup2(&actions, *output, STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

} // namespace

bool hasHandlerFor(const std::string& mimeType)
{
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0)
        return false;
    const auto [reading, writing] = pipe;
    const auto query = spawn({"xdg-mime", "query", "default", mimeType}, writing);
    ::close(writing);
    if (query)
        ::waitpid(*query, nullptr, 0);

    ::fcntl(reading, F_SETFL, O_NONBLOCK);
    char first = '\n';
    // The child has ended, so its answer already lies in the pipe. No output or a bare newline
    // means no handler, while "viewer.desktop" starts with 'v' and gives true.
    const bool namesOne = ::read(reading, &first, 1) == 1 && first != '\n';
    ::close(reading);
    return namesOne;
}

bool openWithHandler(const std::string& target)
{
    const auto child = spawn({"xdg-open", target});
    if (child)
        std::thread([id = *child] { ::waitpid(id, nullptr, 0); }).detach();
    return child.has_value();
}

} // namespace roamly::platform::desktop
