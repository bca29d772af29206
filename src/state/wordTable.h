#pragma once

#include <functional>
#include <string_view>

namespace roamly::state {

/// Reads a JSON table of words, `{"WORD": true, ...}`, as it goes by: these are too long to be
/// built as a document first. Passes on each word that is true. False for any other kind of text.
bool readWordTable(std::string_view text, const std::function<void(std::string_view)>& onWord);

} // namespace roamly::state
