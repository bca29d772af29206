/*
 * Finds the files that a family depends on by following quoted includes as text, then hashes names
 * and contents into one stamp. codeOf walks from file to file through neighboursOf, which leads
 * from a header on to the code that implements it. Neighbours and hashes are remembered for the
 * life of the Stamper, so families share the work and a file edited meanwhile keeps its first
 * hash.
 */
#include "bake/oven/stamp.h"

#include "bake/oven/jobs.h"

#include <fmt/core.h>

#include <algorithm>

namespace roamly::bake {
namespace {

namespace fs = std::filesystem;

/// 64-bit FNV-1a.
std::uint64_t hashOf(std::string_view bytes)
{
    std::uint64_t hash = 0xCBF29CE484222325U;
    // Unsigned, so that bytes above 0x7F are not sign-extended into the high bits of the hash.
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001B3U;
    return hash;
}

/// A header's code is in the .cpp of its name, or in one beside it that has no header of its own
/// and includes it.
std::vector<fs::path> codeBehind(const fs::path& header)
{
    std::vector<fs::path> code;
    // Ends with the closing quote but has no opening one, so a header included with its directory
    // in front is found as well.
    const std::string mention = header.filename().string() + '"';
    for (const fs::path& file : fs::directory_iterator(header.parent_path())) {
        if (file.extension() != ".cpp")
            continue;
        const fs::path ownHeader = fs::path(file).replace_extension(".h");
        if (ownHeader == header ||
            (!exists(ownHeader) && readFile(file).find(mention) != std::string::npos))
            code.push_back(file);
    }
    return code;
}

} // namespace

std::vector<fs::path> filesBelow(const fs::path& path)
{
    if (!is_directory(path))
        return {path};
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::set<fs::path> Stamper::codeOf(const Path& source)
{
    std::set<Path> code;
    std::vector<Path> waiting = filesBelow(source);
    while (!waiting.empty()) {
        const Path file = std::move(waiting.back());
        waiting.pop_back();
        // A header and its code can lead to each other, so a file seen before must not be followed
        // again or the walk would not end.
        if (code.insert(file).second)
            std::ranges::copy(neighboursOf(file), std::back_inserter(waiting));
    }
    return code;
}

std::string Stamper::stampOf(const std::set<Path>& files)
{
    std::string summary;
    for (const Path& file : files) {
        if (!hashes_.contains(file))
            hashes_.emplace(file, hashOf(readFile(file)));
        // The name is relative to keep the project's location out of the stamp, yet a renamed file
        // still changes it.
        summary +=
            fmt::format("{} {}\n", file.lexically_relative(project_).string(), hashes_[file]);
    }
    return fmt::format("{:016x}", hashOf(summary));
}

const std::vector<fs::path>& Stamper::neighboursOf(const Path& file)
{
    const auto [entry, isNew] = neighbours_.try_emplace(file);
    if (isNew) {
        entry->second = includesOf(file);
        if (file.extension() == ".h")
            std::ranges::copy(codeBehind(file), std::back_inserter(entry->second));
    }
    return entry->second;
}

std::vector<fs::path> Stamper::includesOf(const Path& file) const
{
    constexpr std::string_view directive = "#include \"";
    const std::string text = readFile(file);
    std::vector<Path> headers;
    for (auto at = text.find(directive); at != std::string::npos; at = text.find(directive, at)) {
        at += directive.size();
        const std::string name = text.substr(at, text.find('"', at) - at);
        // A name that exists below several roots counts for each of them, and one that exists
        // below none is left out. Normalising makes a path written with .. equal to the direct
        // one.
        for (const Path& root : {file.parent_path(), project_ / "tools", project_ / "src"}) {
            if (is_regular_file(root / name))
                headers.push_back((root / name).lexically_normal());
        }
    }
    return headers;
}

} // namespace roamly::bake
