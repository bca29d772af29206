// The word lists of content/words/: words between blanks, and comment lines that start with a hash.
#pragma once

#include <set>
#include <string>

namespace roamly::validate {

/// In capitals. Throws when the file cannot be read.
std::set<std::string> readWordList(const std::string& path);

} // namespace roamly::validate
