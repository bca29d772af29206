// A stamp is a hash of everything a family is made from: its own sources, the project headers they
// include with the code behind those, and its content.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace roamly::bake {

/// The files in or below `path` in name order; just `path` if it is a file.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& path);

class Stamper {
public:
    using Path = std::filesystem::path;

    explicit Stamper(Path project) : project_(std::move(project)) {}

    /// The code that a family's source file or folder depends on.
    std::set<Path> codeOf(const Path& source);
    /// The same for the same files in any copy of the project.
    std::string stampOf(const std::set<Path>& files);

private:
    const std::vector<Path>& neighboursOf(const Path& file);
    std::vector<Path> includesOf(const Path& file) const;

    Path project_;
    std::map<Path, std::vector<Path>> neighbours_;
    std::map<Path, std::uint64_t> hashes_;
};

} // namespace roamly::bake
