// The checks on the content of one puzzle file.
#pragma once

#include "state/puzzleFile.h"
#include "validate/writtenKeys.h"

#include <functional>
#include <set>

namespace roamly::validate {

struct Standards {
    /// In capitals.
    std::set<std::string> offensiveWords;
    /// Whether the resource of this name is an image that decodes.
    std::function<bool(const std::string&)> imageLoads;
};

/// One line for each mistake in puzzle `number`: `puzzle` is what the game reads of its file, and
/// `written` what the file says besides.
std::vector<std::string> inspect(const state::PuzzleFile& puzzle, const WrittenKeys& written,
                                 int number, const Standards& standards);

} // namespace roamly::validate
