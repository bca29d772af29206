/*
 * Puts baked folders into the resource directory and remembers the outcome in one small text file
 * per family below .baked. The constructor loads these records; the other methods work from the
 * copy in memory, and stocking and removing keep both in step. Removal goes by the names in a
 * record, so a file that no record names stays until a new one takes its place.
 */
#include "bake/oven/shelf.h"

#include "bake/oven/stamp.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace roamly::bake {

namespace fs = std::filesystem;

Shelf::Shelf(Path directory)
    : directory_(std::move(directory)), recordDirectory_(directory_ / ".baked")
{
    fs::create_directories(recordDirectory_);
    for (const Path& path : filesBelow(recordDirectory_)) {
        // The first line is the stamp and the rest are file names relative to directory_, as
        // writeRecord leaves them.
        std::ifstream file(path);
        Record& record = records_[path.filename()];
        std::getline(file, record.stamp);
        for (std::string name; std::getline(file, name);)
            record.files.push_back(name);
    }
}

bool Shelf::holds(const std::string& family, const std::string& stamp) const
{
    const auto record = records_.find(family);
    return record != records_.end() && record->second.stamp == stamp &&
           std::ranges::all_of(record->second.files,
                               [this](const auto& name) { return exists(directory_ / name); });
}

void Shelf::stock(const std::string& family, const std::string& stamp, const Path& folder)
{
    // The old record goes first and the new one is written last, so a family whose stocking throws
    // halfway has no record and holds denies it.
    remove(family);
    Record record{.stamp = stamp};
    for (const Path& source : filesBelow(folder)) {
        const Path target =
            directory_ / record.files.emplace_back(source.lexically_relative(folder));
        fs::create_directories(target.parent_path());
        // Another family may have put a file here, and neither linking nor copying replaces an
        // existing one.
        fs::remove(target);
        std::error_code otherDisk;
        fs::create_hard_link(source, target, otherDisk);
        if (otherDisk)
            fs::copy_file(source, target);
    }
    records_[family] = std::move(record);
    writeRecord(family);
}

void Shelf::removeAllBut(const std::set<std::string>& families)
{
    for (auto record = records_.begin(); record != records_.end();) {
        // Steps on before remove erases the element, which would invalidate the iterator.
        const std::string family = (record++)->first;
        if (!families.contains(family))
            remove(family);
    }
}

std::vector<std::string> Shelf::clashes() const
{
    std::vector<std::string> complaints;
    std::map<std::string_view, std::string_view> makers;
    for (const auto& [family, record] : records_) {
        for (const std::string& name : record.files) {
            // The first family in name order counts as the maker: with A, B and C making one file,
            // A is paired with B and then with C.
            if (const auto [maker, isNew] = makers.emplace(name, family); !isNew)
                complaints.push_back(
                    fmt::format("{} is made by both {} and {}", name, maker->second, family));
        }
    }
    return complaints;
}

void Shelf::remove(const std::string& family)
{
    const auto removed = records_.extract(family);
    if (!removed)
        return;
    fs::remove(recordDirectory_ / family);
    for (const std::string& name : removed.mapped().files)
        fs::remove(directory_ / name);
}

void Shelf::writeRecord(const std::string& family) const
{
    const Record& record = records_.at(family);
    std::ofstream file(recordDirectory_ / family);
    file << record.stamp << '\n';
    for (const std::string& name : record.files)
        file << name << '\n';
}

} // namespace roamly::bake
