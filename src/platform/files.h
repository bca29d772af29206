// The three directories that the game may touch, and whole-file access to them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace roamly::platform {

enum class Directory { resources, documents, temporary };

/// A file larger than this is never read whole, so that a damaged one cannot exhaust the memory.
/// Each limit is many times what its directory holds: the largest resource is a picture of 0.5 MB,
/// a finished journey's gameData.json is 11 KB, and a download is at most a photo of the day.
constexpr std::size_t maxFileBytes(Directory directory)
{
    constexpr std::size_t mebibyte = std::size_t{1} << 20;
    return directory == Directory::temporary ? 16 * mebibyte : 8 * mebibyte;
}

/// A file by its relative name. A name that would lead outside its directory names no file.
struct FilePath {
    FilePath() = default;
    // Most files are resources, so a bare name converts to one.
    FilePath(std::string name, Directory directory = Directory::resources)
        : name(std::move(name)), directory(directory)
    {
    }
    FilePath(const char* name) : name(name) {}

    std::string name;
    Directory directory = Directory::resources;

    friend bool operator==(const FilePath&, const FilePath&) = default;
};

/// A whole file, or why it could not be read.
struct FileReading {
    std::optional<std::string> content;
    /// The file's name and the reason, as in "notes.txt: No such file or directory"; empty when
    /// the file was read.
    std::string failure;
};

class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(const FilePath& file) const = 0;
    /// The whole file, or nothing when it is missing, unreadable or larger than `maxFileBytes`.
    std::optional<std::string> read(const FilePath& file) const
    {
        return readOrExplain(file).content;
    }
    virtual FileReading readOrExplain(const FilePath& file) const = 0;
    /// Replaces the file in one step: whatever interrupts it leaves the old content or the new.
    /// A failure is logged and reported as false. Resources cannot be written.
    virtual bool write(const FilePath& file, std::string_view content) = 0;
    virtual void remove(const FilePath& file) = 0;
};

} // namespace roamly::platform
