/*
 * Makes real system calls fail by changing limits and permissions. Each constructor sets its
 * restriction and the matching destructor lifts it. The file size limit holds for the whole
 * process, so objects must not overlap carelessly.
 */
#include "trials/badDisk.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace roamly::trials {
namespace {

/// Root ignores permissions, unless it lays that right aside. Others have none to lay aside.
void heedPermissions(bool heeds)
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    if (::syscall(SYS_capget, &header, rights.data()) != 0)
        return;
    // Only the effective rights change. The permitted ones stay, so a later call can take the
    // right back.
    rights[0].effective = rights[0].permitted & ~(heeds ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0U);
    ::syscall(SYS_capset, &header, rights.data());
}

} // namespace

FullDisk::FullDisk(std::size_t room)
{
    // By default this signal ends the process; ignored, it lets the write return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &usual_);
    // The hard limit stays, since an ordinary user could not raise it again.
    const rlimit tight{room, usual_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &tight);
}

FullDisk::~FullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &usual_);
}

ReadOnlyDisk::ReadOnlyDisk(std::string directory) : directory_(std::move(directory))
{
    ::chmod(directory_.c_str(), S_IRUSR | S_IXUSR);
    heedPermissions(true);
}

ReadOnlyDisk::~ReadOnlyDisk()
{
    // Comes first, so that the usual rights are back before the permissions are.
    heedPermissions(false);
    ::chmod(directory_.c_str(), S_IRWXU);
}

} // namespace roamly::trials
