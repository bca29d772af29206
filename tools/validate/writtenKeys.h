// What a puzzle file says in the keys that the game's reader keeps only in part: it reads the
// letter rules for the word-rule type alone. Those who write puzzles hear of them in any type.
#pragma once

#include "state/checked.h"

#include <optional>
#include <string>
#include <string_view>

namespace roamly::validate {

struct WrittenKeys {
    /// As written, whatever the type. A rule that is not text is kept as "", which no word obeys.
    std::optional<std::string> startsWith;
    std::optional<std::string> endsWith;
};

/// Refuses only a text that is not JSON.
state::Checked<WrittenKeys> readWrittenKeys(std::string_view text);

} // namespace roamly::validate
