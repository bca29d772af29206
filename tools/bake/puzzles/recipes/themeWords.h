// Choosing a theme, and words from it.
#pragma once

#include "bake/puzzles/answerSet.h"
#include "bake/puzzles/workshop.h"

#include <functional>

namespace roamly::bake::puzzles {

/// The workshop's set theme or a rested one, if it suits; otherwise null.
const Theme* pickTheme(Workshop& workshop, const std::function<bool(const Theme&)>& suits);

/// Shuffled, with the obvious words tending to the front.
Words dealWords(Workshop& workshop, const Theme& theme);

/// Whether another word of the theme reads inside this one, to be found and then refused.
bool hidesThemeWord(const std::string& word, const Theme& theme);

} // namespace roamly::bake::puzzles
