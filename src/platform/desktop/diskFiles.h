// The game's three directories on a POSIX file system.
#pragma once

#include "platform/console.h"
#include "platform/files.h"

#include <optional>
#include <string>

namespace roamly::platform::desktop {

struct Directories {
    std::string resources;
    std::string documents;
    std::string temporary;
};

/// The resources lie beside the running program. The two writable directories are inside
/// `dataDirectory` when there is one, and otherwise in the user's XDG data and cache directories.
Directories findDirectories(const std::optional<std::string>& dataDirectory);

class DiskFiles final : public Files {
public:
    /// Creates the writable directories when they are missing.
    DiskFiles(Directories directories, Console& console);

    bool exists(const FilePath& file) const override;
    FileReading readOrExplain(const FilePath& file) const override;
    bool write(const FilePath& file, std::string_view content) override;
    void remove(const FilePath& file) override;

    /// The file's absolute path; nothing for a name that would lead outside its directory.
    std::optional<std::string> locate(const FilePath& file) const;
    /// The path of a file that may be read whole; nothing when it is missing or too large.
    std::optional<std::string> locateWhole(const FilePath& file) const;

private:
    std::optional<std::string> locateWritable(const FilePath& file) const;

    Directories directories_;
    Console& console_;
};

} // namespace roamly::platform::desktop
