// Recognises the written themes in the baked puzzles.
#pragma once

#include "shipped.h"

namespace roamly::content {

struct WrittenTheme {
    std::string title;
    std::set<std::string> words;
};

/// The themes that a puzzle draws its answers from; none for a type without themes. Throws when a
/// themed puzzle matches no written theme.
std::vector<const WrittenTheme*> themesOf(const ShippedPuzzle& puzzle);

} // namespace roamly::content
