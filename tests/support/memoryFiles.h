// Files that live in memory, and whose writes can be made to fail.
#pragma once

#include "platform/files.h"

#include <map>
#include <utility>

namespace roamly::support {

// Keeps contents in a map by directory and name, so equal names in two directories are separate
// files. The game's own writes pass through checks that can refuse them, while a test can plant
// files past those checks.
class MemoryFiles : public platform::Files {
public:
    bool exists(const platform::FilePath& file) const override
    {
        return files_.contains(keyOf(file));
    }

    // An empty file reads as empty content; only a missing one reports a failure.
    platform::FileReading readOrExplain(const platform::FilePath& file) const override
    {
        const auto found = files_.find(keyOf(file));
        if (found == files_.end())
            return {.failure = file.name + ": No such file or directory"};
        return {.content = found->second};
    }

    bool write(const platform::FilePath& file, std::string_view content) override
    {
        // Shipped resources can never be written, whether or not writes are set to fail.
        if (writesFail_ || file.directory == platform::Directory::resources)
            return false;
        put(file, content);
        return true;
    }

    // Works even while writes fail, and does nothing if the file is missing.
    void remove(const platform::FilePath& file) override { files_.erase(keyOf(file)); }

    /// Plants a file behind the game's back, in any directory.
    void put(const platform::FilePath& file, std::string_view content)
    {
        files_[keyOf(file)] = content;
    }

    void failWrites(bool fail = true) { writesFail_ = fail; }

private:
    using Key = std::pair<platform::Directory, std::string>;

    static Key keyOf(const platform::FilePath& file) { return {file.directory, file.name}; }

    std::map<Key, std::string> files_;
    bool writesFail_ = false;
};

} // namespace roamly::support
