/*
 * Turns a player's progress into a short text and back. A code is four letters followed by four
 * runs of digits: puzzles solved, hints, miles and coins. Each letter's place in `lengthLetters`
 * gives the length of its run, so the builder and the reader must agree on the order of fields and
 * on how each is disguised. A bare number of puzzles is accepted as a short form.
 */
#include "state/restoreCode.h"

#include "state/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace roamly::state {
namespace {

// Codes already in support's mailbox depend on these two: they must never change.
constexpr std::int64_t checkMultiplier = 7;
constexpr std::string_view lengthLetters = "QNDRMLYFXTGHWJKBZVCPSAEIOU";

constexpr std::size_t fieldCount = 4;
// The shortest code has four letters and four single digits, eight characters, so seven or fewer
// can only be a short form.
constexpr std::size_t longestShortForm = 7;

using Fields = std::array<std::string_view, fieldCount>;

std::string multiplied(int value)
{
    return std::to_string(value * checkMultiplier);
}

std::string_view withoutTrailingSpace(std::string_view text)
{
    // For text that is empty or all white space the search gives `npos`, and adding 1 wraps it to
    // 0, which leaves an empty view.
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

/// Plain digits that give a multiple of `divisor`, the quotient being at most `limit`.
std::optional<int> readField(std::string_view digits, int limit, std::uint64_t divisor = 1)
{
    // Parsing as unsigned refuses a minus sign, and empty, overflowing or partly numeric text
    // fails as well. With a divisor of 7, "84" gives 12 and "85" gives nothing.
    std::uint64_t value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    if (error != std::errc() || end != last || value % divisor != 0 ||
        std::cmp_greater(value / divisor, limit))
        return std::nullopt;
    return static_cast<int>(value / divisor);
}

/// The last field runs to the end of the text, whatever its letter says.
std::optional<Fields> splitFields(std::string_view code)
{
    Fields fields;
    // The code must have at least four characters or `substr` throws; `readRestoreDocument` sends
    // only longer ones here.
    std::string_view rest = withoutTrailingSpace(code.substr(fieldCount));
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const std::size_t position = lengthLetters.find(code[i]);
        if (position == std::string_view::npos)
            return std::nullopt;
        // If the digits run out early, the later fields are empty and `readField` refuses them.
        fields[i] = i + 1 < fieldCount ? rest.substr(0, position + 1) : rest;
        rest.remove_prefix(fields[i].size());
    }
    return fields;
}

std::optional<RestorePoint> readCode(std::string_view code, int maxPuzzles)
{
    const auto fields = splitFields(code);
    if (!fields)
        return std::nullopt;
    const auto solved = readField((*fields)[0], maxPuzzles, checkMultiplier);
    const auto hints = readField((*fields)[1], maxCount, checkMultiplier);
    const auto miles = readField(reversed((*fields)[2]), maxCount);
    const auto coins = readField((*fields)[3], maxRestoredCoins, checkMultiplier);
    if (!solved || !hints || !miles || !coins)
        return std::nullopt;
    return RestorePoint{*solved, {{*hints, *miles, *coins}}};
}

std::optional<RestorePoint> readShortForm(std::string_view text, int maxPuzzles)
{
    // For blank text the search gives `npos`, so the minimum keeps `remove_prefix` within the
    // view.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    const auto solved = readField(withoutTrailingSpace(text), maxPuzzles - 1);
    if (!solved || *solved == 0)
        return std::nullopt;
    return RestorePoint{*solved};
}

} // namespace

std::string buildRestoreCode(const GameData& gameData, int hintBalance)
{
    // With 12 puzzles solved, 5 hints, 2500 miles and 30 coins the fields are 84, 35, 0052 and
    // 210, and the code is NNRD84350052210.
    const std::array<std::string, fieldCount> fields{
        multiplied(gameData.resumePuzzle.puzzleFileNumber - 1),
        multiplied(hintBalance),
        reversed(std::to_string(gameData.settings.milesEarned)),
        multiplied(gameData.coinCollection.total),
    };
    std::string letters;
    std::string digits;
    for (const std::string& field : fields) {
        letters += lengthLetters[field.size() - 1];
        digits += field;
    }
    return letters + digits;
}

std::optional<RestorePoint> readRestoreDocument(std::string_view text, int maxPuzzles)
{
    return text.size() > longestShortForm ? readCode(text, maxPuzzles)
                                          : readShortForm(text, maxPuzzles);
}

} // namespace roamly::state
