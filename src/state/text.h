// Small operations on words, names and figures. Letters are those of ASCII.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace roamly::state {

inline constexpr std::string_view whiteSpace = " \t\n\v\f\r";

constexpr bool isCapital(char c)
{
    return c >= 'A' && c <= 'Z';
}

std::string upperCased(std::string_view text);
std::string reversed(std::string_view text);
bool isEitherWayRound(std::string_view word, std::string_view other);
/// How many characters a UTF-8 text holds, which may be fewer than its bytes.
std::size_t characterCount(std::string_view text);

/// The stem of a country's or a tier's artwork names: "New Zealand" gives "NewZealand".
std::string withoutWhiteSpace(std::string_view name);
/// The stem of a city's artwork names, which drops hyphens too.
std::string cityStem(std::string_view city);

/// "1,234,567".
std::string addCommas(std::int64_t value);

} // namespace roamly::state
