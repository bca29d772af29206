/*
 * Keeps the game's files in three directories: resources, which are only read, and documents and
 * temporary files, which are also written. Each access turns a directory and a name into a path
 * through locate, which refuses names that lead outside. Writing goes to a draft that is synced
 * and then renamed over the target, so a failure before the rename leaves the old file whole.
 * Failures come back as a text or a false result, and those of writing are also printed to the
 * console.
 */
#include "platform/desktop/diskFiles.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace roamly::platform::desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* applicationFolder = "quonder-roamly";

fs::path xdgDirectory(const char* variable, const char* belowHome)
{
    const char* chosen = std::getenv(variable);
    // A relative or empty value is ignored, as the XDG rules ask. With XDG_DATA_HOME unset and
    // HOME=/home/player the data goes below /home/player/.local/share; without HOME it goes below
    // the working directory.
    if (chosen && fs::path(chosen).is_absolute())
        return fs::path(chosen) / applicationFolder;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / applicationFolder;
}

bool staysInside(const std::string& name)
{
    const fs::path path(name);
    // An empty name and one ending in a slash have no filename. A zero byte would cut the path
    // short in system calls. Steps are compared whole, so "a..b" passes while "a/../b" does not.
    return path.has_filename() && path.is_relative() && name.find('\0') == std::string::npos &&
           std::none_of(path.begin(), path.end(), [](const auto& step) { return step == ".."; });
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(int descriptor, std::string_view content)
{
    while (!content.empty()) {
        // A write may take only part of the content or be interrupted by a signal, so the loop
        // goes on with what is left.
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return ::fsync(descriptor) == 0 ? std::error_code() : lastError();
}

/// The draft's name is the game's own, so whatever stands there is taken away first: a pipe or a
/// device would hold the opening, or the writing, until something at the other end took notice.
int openDraft(const std::string& draft)
{
    if (::unlink(draft.c_str()) != 0 && errno == EISDIR)
        ::rmdir(draft.c_str());
    // O_EXCL makes the opening fail if something still holds the name, such as a directory that
    // was not empty and so survived the rmdir.
    return ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
}

// The draft lies beside the target, so the rename stays within one file system and swaps the file
// in one step. The sync comes before it, lest a power cut leave the new name on content that never
// reached the disk. No other file may use the target's name plus ".new", as the draft would
// displace it.
std::error_code replaceFile(const fs::path& target, std::string_view content)
{
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error)
        return error;

    // One name for every attempt, so that a killed process leaves no growing litter.
    const std::string draft = target.string() + ".new";
    const int descriptor = openDraft(draft);
    if (descriptor < 0)
        return lastError();
    error = writeAndSync(descriptor, content);
    // An error from closing counts too, but does not hide an earlier one from writing.
    if (::close(descriptor) != 0 && !error)
        error = lastError();

    if (!error)
        fs::rename(draft, target, error);
    if (error)
        ::unlink(draft.c_str());
    return error;
}

} // namespace

Directories findDirectories(const std::optional<std::string>& dataDirectory)
{
    std::error_code ignored;
    // The link leads to the running program whatever the working directory is. If it cannot be
    // read, the path becomes a plain "resources", relative to the working directory.
    const fs::path resources =
        fs::read_symlink("/proc/self/exe", ignored).parent_path() / "resources";
    if (dataDirectory) {
        const fs::path root(*dataDirectory);
        return {resources, root / "documents", root / "temporary"};
    }
    return {resources, xdgDirectory("XDG_DATA_HOME", ".local/share"),
            xdgDirectory("XDG_CACHE_HOME", ".cache")};
}

DiskFiles::DiskFiles(Directories directories, Console& console)
    : directories_(std::move(directories)), console_(console)
{
    std::error_code error;
    directories_.resources = fs::absolute(directories_.resources, error);
    // Absolute paths keep their meaning if the working directory changes later. A directory that
    // cannot be created is only reported, so the game can still start, and replaceFile tries again
    // at each write.
    for (std::string* directory : {&directories_.documents, &directories_.temporary}) {
        *directory = fs::absolute(*directory, error);
        fs::create_directories(*directory, error);
        if (error)
            console_.print(fmt::format("Cannot create {}: {}", *directory, error.message()));
    }
}

bool DiskFiles::exists(const FilePath& file) const
{
    const auto path = locate(file);
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored);
}

FileReading DiskFiles::readOrExplain(const FilePath& file) const
{
    const auto failed = [&](const std::error_code& error, std::string_view detail = "") {
        return FileReading{.failure = fmt::format("{}: {}{}", file.name, error.message(), detail)};
    };
    const auto path = locate(file);
    if (!path)
        return failed(std::make_error_code(std::errc::permission_denied));
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    if (error)
        return failed(error);
    // The size is checked before any memory is set aside for the content; a file of exactly the
    // limit is read.
    if (size > maxFileBytes(file.directory))
        return failed(std::make_error_code(std::errc::file_too_large),
                      fmt::format(" ({} bytes)", size));

    std::string content(size, '\0');
    // Cleared so that an old error is not blamed on this read. If the file has shrunk since it was
    // measured, the read falls short without setting errno, and a general I/O error is reported.
    errno = 0;
    std::ifstream stream(*path, std::ios::binary);
    if (!stream.read(content.data(), static_cast<std::streamsize>(size)))
        return failed(errno != 0 ? lastError() : std::make_error_code(std::errc::io_error));
    return {.content = std::move(content)};
}

bool DiskFiles::write(const FilePath& file, std::string_view content)
{
    const auto path = locateWritable(file);
    const std::error_code error =
        path ? replaceFile(*path, content) : std::make_error_code(std::errc::permission_denied);
    if (error)
        console_.print(fmt::format("Cannot write {}: {}", file.name, error.message()));
    return !error;
}

void DiskFiles::remove(const FilePath& file)
{
    // Nothing is reported when the file is missing or cannot be removed, and unlink does not take
    // directories.
    if (const auto path = locateWritable(file))
        ::unlink(path->c_str());
}

std::optional<std::string> DiskFiles::locate(const FilePath& file) const
{
    // Only the name is judged here, so a path can come back for a file that does not exist.
    if (!staysInside(file.name))
        return std::nullopt;
    const std::string& root = file.directory == Directory::resources   ? directories_.resources
                              : file.directory == Directory::documents ? directories_.documents
                                                                       : directories_.temporary;
    return root + '/' + file.name;
}

std::optional<std::string> DiskFiles::locateWhole(const FilePath& file) const
{
    auto path = locate(file);
    std::error_code error;
    // On an error file_size returns the largest possible value, so a missing file fails this test
    // as well as one that is too large.
    if (!path || fs::file_size(*path, error) > maxFileBytes(file.directory) || error)
        return std::nullopt;
    return path;
}

std::optional<std::string> DiskFiles::locateWritable(const FilePath& file) const
{
    // Both write and remove pass through here, which keeps the resources read-only.
    return file.directory == Directory::resources ? std::nullopt : locate(file);
}

} // namespace roamly::platform::desktop
