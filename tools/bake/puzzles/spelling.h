// Small questions about words of the letters A to Z.
#pragma once

#include "state/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace roamly::bake::puzzles {

using Words = std::vector<std::string>;

constexpr int shortestAnswer = 3;

using state::isCapital;
using state::reversed;

constexpr char upperCase(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

constexpr char lowerCase(char letter)
{
    return isCapital(letter) ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string upperCase(std::string text);
std::string lowerCase(std::string text);

inline int lengthOf(std::string_view word)
{
    return static_cast<int>(word.size());
}

/// Whether `part` reads inside `word`, forwards or backwards.
bool readsInside(std::string_view part, std::string_view word);

/// The runs of letters in a text, in capitals.
Words wordsOf(std::string_view text);

bool contains(const Words& words, std::string_view word);

} // namespace roamly::bake::puzzles
