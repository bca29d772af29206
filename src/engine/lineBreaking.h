// From any bytes to lines that can be drawn.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace roamly::engine {

/// The text with each byte that is not part of valid UTF-8 replaced by U+FFFD, tabs turned into
/// blanks, and other control characters than the line feed dropped.
std::string printable(std::string_view bytes);

/// Breaks printable text at its line feeds and, where `fits` refuses a line, at blanks. A word
/// that does not fit on a line of its own is broken between characters. A line feed at the very end
/// closes the last line and starts no other.
std::vector<std::string> breakLines(std::string_view text,
                                    const std::function<bool(std::string_view)>& fits);

} // namespace roamly::engine
