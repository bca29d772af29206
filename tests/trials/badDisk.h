// Disks that really refuse writes, for root and for everyone else, as long as the object lasts.
#pragma once

#include <sys/resource.h>

#include <cstddef>
#include <string>

namespace roamly::trials {

/// No file can grow beyond a size; a write that would do so breaks off there.
class FullDisk {
public:
    explicit FullDisk(std::size_t room);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual_{};
};

/// No file in a directory can be made, replaced or removed.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(std::string directory);
    ~ReadOnlyDisk();
    ReadOnlyDisk(const ReadOnlyDisk&) = delete;
    ReadOnlyDisk& operator=(const ReadOnlyDisk&) = delete;

private:
    std::string directory_;
};

} // namespace roamly::trials
