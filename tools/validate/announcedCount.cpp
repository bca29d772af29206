/*
 * Looks for a count in a puzzle's text in three passes: numerals, then bare number words, then
 * "pair". Each pass runs from high to low, so the highest match of the first successful pass wins.
 */
#include "validate/announcedCount.h"

#include <array>
#include <string>

namespace roamly::validate {
namespace {

constexpr std::array<std::string_view, 21> numberWords{
    "one",     "two",     "three",     "four",     "five",     "six",      "seven",
    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen", "fourteen",
    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty",   "twenty-one"};

constexpr int highestNumeral = 25;
constexpr int lowestInDigits = 10;

/// The blank keeps "six" from being found in "sixteen".
std::string numeral(int number)
{
    // numberWords starts at "one", so number 6 is found at index 5.
    return number < lowestInDigits ? std::string(numberWords[number - 1]) + ' '
                                   : std::to_string(number);
}

} // namespace

std::optional<int> announcedCount(std::string_view text)
{
    const auto holds = [&](std::string_view part) { return text.find(part) != text.npos; };

    // The "one " of "twenty-one words" is not a count of its own.
    const int lowestNumeral = holds(numberWords.back()) ? 2 : 1;
    // "Find 12 words" matches at 12, and "six words" matches "six " at 6.
    for (int number = highestNumeral; number >= lowestNumeral; --number) {
        if (holds(numeral(number)))
            return number;
    }
    // Reached by "sixteen words", since "six " is not in it. Going down from 21 meets "sixteen"
    // before "six" and "twenty-one" before "twenty".
    for (int number = numberWords.size(); number >= 1; --number) {
        if (holds(numberWords[number - 1]))
            return number;
    }
    return holds("pair") ? std::optional(2) : std::nullopt;
}

} // namespace roamly::validate
