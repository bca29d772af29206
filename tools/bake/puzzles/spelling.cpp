/*
 * Converts and compares words letter by letter, treating only A to Z as letters.
 */
#include "bake/puzzles/spelling.h"

#include <algorithm>

namespace roamly::bake::puzzles {

std::string upperCase(std::string text)
{
    for (char& letter : text)
        letter = upperCase(letter);
    return text;
}

std::string lowerCase(std::string text)
{
    for (char& letter : text)
        letter = lowerCase(letter);
    return text;
}

bool readsInside(std::string_view part, std::string_view word)
{
    // The second search runs through the word from its end, so TAC is found in CATTLE without a
    // reversed copy.
    return word.find(part) != std::string_view::npos ||
           std::search(word.rbegin(), word.rend(), part.begin(), part.end()) != word.rend();
}

Words wordsOf(std::string_view text)
{
    // The last entry is always the word being built. Several separators in a row open only one new
    // entry, and an unused one is dropped at the end: "Don't go" gives DON, T and GO.
    Words words(1);
    for (const char character : text) {
        if (isCapital(upperCase(character)))
            words.back() += upperCase(character);
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

bool contains(const Words& words, std::string_view word)
{
    return std::ranges::find(words, word) != words.end();
}

} // namespace roamly::bake::puzzles
