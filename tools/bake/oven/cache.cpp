/*
 * Stores each finished family as a folder named by family and stamp. A bake looks for its entry,
 * and if there is none it fills a tray and has it renamed into place. The write time of an entry
 * serves as its time of last use, by which old ones are pruned.
 */
#include "bake/oven/cache.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

namespace roamly::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t entriesPerFamily = 8;
/// Anything younger may be in the hands of another bake.
constexpr std::chrono::minutes gracePeriod{30};

} // namespace

std::optional<fs::path> Cache::find(const std::string& family, const std::string& stamp) const
{
    const Path entry = directory_ / family / stamp;
    std::error_code missing;
    // Marks the entry as used and tests that it exists in one step.
    fs::last_write_time(entry, fs::file_time_type::clock::now(), missing);
    return missing ? std::nullopt : std::optional(entry);
}

fs::path Cache::makeTray() const
{
    const Path trays = directory_ / ".trays";
    fs::create_directories(trays);
    // Keeps none by rank, so trays left behind go once the grace period is over.
    prune(trays, 0);
    // mkdtemp() replaces the six X in place.
    std::string name = trays / "XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot write to " + trays.string());
    return name;
}

fs::path Cache::keep(const Path& tray, const std::string& family, const std::string& stamp) const
{
    Path entry = directory_ / family / stamp;
    fs::create_directories(entry.parent_path());
    std::error_code error;
    fs::rename(tray, entry, error);
    // A failed rename is fine if the entry exists, since another bake made the same stamp.
    if (error && !exists(entry))
        throw fs::filesystem_error("cannot keep a family", entry, error);
    fs::remove_all(tray); // Still there if another bake finished first.
    prune(entry.parent_path(), entriesPerFamily);
    return entry;
}

void Cache::prune(const Path& folder, std::size_t entriesKept) const
{
    std::error_code ignored;
    std::multimap<fs::file_time_type, Path, std::greater<>> newestFirst;
    for (const auto& entry : fs::directory_iterator(folder))
        newestFirst.emplace(entry.last_write_time(ignored), entry.path());

    std::size_t rank = 0;
    for (const auto& [used, entry] : newestFirst) {
        // With 8 kept, the ninth newest goes only if unused for 30 minutes.
        if (++rank <= entriesKept || used > fs::file_time_type::clock::now() - gracePeriod)
            continue;
        // Moved away first, so that nobody finds half an entry.
        const Path doomed = directory_ / ".trays" / ("old-" + entry.filename().string());
        fs::rename(entry, doomed, ignored);
        fs::remove_all(doomed, ignored);
    }
}

} // namespace roamly::bake
