// The oven brings the resource directory up to date, running the jobs of changed families in
// parallel.
#pragma once

#include "bake/oven/family.h"

#include <filesystem>

namespace roamly::bake {

struct OvenSettings {
    /// The directory that holds content/, src/ and tools/.
    std::filesystem::path project;
    std::filesystem::path resources;
    std::filesystem::path cache;
    /// A family with code newer than this is baked, but the result is not remembered.
    std::filesystem::file_time_type compiledAt = std::filesystem::file_time_type::max();
    /// Empty for all families.
    std::vector<std::string> only;
    /// 0 for one on each core.
    unsigned threads = 0;
};

/// False if anything failed. A family that fails keeps its old files and does not stop the others.
bool bakeFamilies(const std::vector<Family>& families, const OvenSettings& settings);

} // namespace roamly::bake
