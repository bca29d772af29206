#include "puzzletypes/rules/judge.h"

#include <algorithm>

namespace roamly::puzzletypes {

std::string messageOf(const Finds& finds)
{
    std::string message;
    for (const Find& find : finds)
        message += (message.empty() ? "" : " & ") + find.word;
    return message;
}

bool isEitherWayRound(std::string_view word, std::string_view other)
{
    return word == other || std::equal(word.begin(), word.end(), other.rbegin(), other.rend());
}

bool holdsEitherWayRound(const Words& words, std::string_view word)
{
    return std::ranges::any_of(words,
                               [&](const auto& held) { return isEitherWayRound(held, word); });
}

void strikeSample(Words& samples, std::string_view word)
{
    auto struck = std::ranges::find_if(
        samples, [&](const auto& sample) { return isEitherWayRound(sample, word); });
    if (struck == samples.end())
        struck = std::ranges::find(samples, word.size(), &std::string::size);
    if (struck != samples.end())
        samples.erase(struck);
}

} // namespace roamly::puzzletypes
