// The word lists of content/words/: words between blanks, and comment lines that start with a hash.
#pragma once

#include <set>
#include <string>

namespace roamly::validate {

/// In capitals. Throws when the file cannot be read.
std::set<std::string> readWordList(const std::string& path);

/// Every word of offensive.txt and of unwanted.txt in a folder, in capitals. Throws when either
/// cannot be read.
std::set<std::string> readOffensiveWords(const std::string& folder);

} // namespace roamly::validate
