/*
 * Small text helpers that work byte by byte and return new strings, leaving their input as it was.
 */
#include "state/text.h"

#include <algorithm>

namespace roamly::state {

std::string upperCased(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        // Changes plain ASCII letters alone, so the bytes of accented UTF-8 letters pass through
        // whole.
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::string reversed(std::string_view text)
{
    return {text.rbegin(), text.rend()};
}

bool isEitherWayRound(std::string_view word, std::string_view other)
{
    // The four-iterator `equal` also compares lengths, so a mere prefix does not match. "LIMA"
    // matches "AMIL".
    return word == other || std::equal(word.begin(), word.end(), other.rbegin(), other.rend());
}

std::size_t characterCount(std::string_view text)
{
    // UTF-8 continuation bytes have the top bits 10. "Åre" has four bytes, one of them a
    // continuation, and counts as 3.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continuesCharacter));
}

std::string withoutWhiteSpace(std::string_view name)
{
    std::string stem(name);
    std::erase_if(stem, [](char c) { return whiteSpace.find(c) != std::string_view::npos; });
    return stem;
}

std::string cityStem(std::string_view city)
{
    std::string stem = withoutWhiteSpace(city);
    std::erase(stem, '-');
    return stem;
}

std::string addCommas(std::int64_t value)
{
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567. Skipping the sign keeps -123 from becoming -,123.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

} // namespace roamly::state
