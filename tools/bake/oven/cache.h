// Finished families, kept by stamp and shared between build directories. An entry appears by one
// rename and never changes afterwards, so any number of bakes may use the cache at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace roamly::bake {

class Cache {
public:
    using Path = std::filesystem::path;

    explicit Cache(Path directory) : directory_(std::move(directory)) {}

    /// The folder of a finished family, which then counts as just used.
    std::optional<Path> find(const std::string& family, const std::string& stamp) const;
    /// A new, empty folder to bake into.
    Path makeTray() const;
    /// Turns a full tray into an entry and lets the family's least used entries go.
    Path keep(const Path& tray, const std::string& family, const std::string& stamp) const;

private:
    void prune(const Path& folder, std::size_t entriesKept) const;

    Path directory_;
};

} // namespace roamly::bake
