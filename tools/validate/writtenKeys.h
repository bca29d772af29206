// What a puzzle file says in the keys that the game's reader keeps only in part: it reads the
// letter rules for the word-rule type alone, and leaves out a picture that it cannot use. Those who
// write puzzles hear of them all.
#pragma once

#include "state/checked.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roamly::validate {

struct WrittenKeys {
    /// As written, whatever the type. A rule that is not text is kept as "", which no word obeys.
    std::optional<std::string> startsWith;
    std::optional<std::string> endsWith;
    /// For each entry of `gridGraphic`, the image that it names, or nothing for a bad name.
    std::vector<std::optional<std::string>> gridGraphicImages;
    /// Even when the name is bad.
    bool hasPuzzleGraphic = false;
};

/// Refuses only a text that is not JSON.
state::Checked<WrittenKeys> readWrittenKeys(std::string_view text);

} // namespace roamly::validate
