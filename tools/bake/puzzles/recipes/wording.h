// Words as a panel shows them.
#pragma once

#include "bake/puzzles/material.h"
#include "platform/random.h"

namespace roamly::bake::puzzles {

/// "seven", but "12": the two forms in which the validator reads a count.
std::string countText(int count);

/// A theme's phrase as a heading: "Things in a garden".
std::string captionOf(const Theme& theme);

/// The word in lower case, but for `given` letters at random; `giveFirst` makes the initial one of
/// them.
std::string withGivenLetters(const std::string& word, int given, bool giveFirst,
                             platform::Random& random);

} // namespace roamly::bake::puzzles
