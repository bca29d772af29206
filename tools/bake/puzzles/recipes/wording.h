// Words as a panel shows them.
#pragma once

#include "platform/random.h"

#include <string>

namespace roamly::bake::puzzles {

/// "seven", but "12": the two forms in which the validator reads a count.
std::string countText(int count);

/// The word in lower case, but for `given` letters at random, or from the first one on request.
std::string withGivenLetters(const std::string& word, int given, bool giveFirst,
                             platform::Random& random);

} // namespace roamly::bake::puzzles
