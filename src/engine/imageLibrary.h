#pragma once

#include "engine/units.h"
#include "platform/platform.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace roamly::engine {

/// Knows which file stands for an image on this screen, without decoding any.
class ImageLibrary {
public:
    explicit ImageLibrary(const platform::Platform& platform) : platform_(platform) {}

    /// The file to draw: the "_2X" twin of a resource from a content scale of 1.1.
    /// Nothing when there is no such image.
    std::optional<FilePath> fileFor(const FilePath& image, double contentScale);
    /// Reports a resource that does not exist. Files from outside are allowed to be missing.
    void check(const FilePath& image);
    /// Reports an image that would not decode, and leaves it out from then on.
    void giveUpOn(const FilePath& image);

private:
    struct Entry {
        bool exists = false;
        std::optional<std::string> twin;
    };

    Entry& entryFor(const std::string& resource);

    platform::Platform platform_;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace roamly::engine
