/*
 * Judges selections against an optional length, first letter and last letter, and words that rule
 * for the heading and for rejections. A selection is expanded into candidates, each candidate is
 * tried both ways round, and whatever fits the rule and the dictionary is accepted until enough
 * words are found. Reasons for refusal are collected on the way but are used only if the whole
 * selection finds nothing.
 */
#include "puzzletypes/rules/wordsByRule.h"

#include "state/text.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace roamly::puzzletypes {
namespace {

// The index is the number itself, so the blank at 0 has to stay. In tens the index is the number
// of tens, and its two blanks stand for numbers that belowTwenty covers.
constexpr std::array belowTwenty{"",        "one",     "two",       "three",    "four",
                                 "five",    "six",     "seven",     "eight",    "nine",
                                 "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                 "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array tens{"",      "",        "twenty", "thirty", "forty",      "fifty",
                          "sixty", "seventy", "eighty", "ninety", "one hundred"};

std::string numberWord(int number)
{
    if (number < 20)
        return belowTwenty.at(number);
    if (number % 10 == 0)
        return tens.at(number / 10);
    // 45 takes tens.at(4) and belowTwenty.at(5), which gives "forty-five".
    return fmt::format("{}-{}", tens.at(number / 10), belowTwenty.at(number % 10));
}

std::string letterClause(std::optional<char> first, std::optional<char> last)
{
    // As first is set here, equality means that last is set too. This case has to precede the
    // next, which would also accept two equal letters.
    if (first && first == last)
        return fmt::format(" that start and\nend with {}", *first);
    if (first && last)
        return fmt::format(" that start with {}\nand end with {}", *first, *last);
    if (first)
        return fmt::format(" that start with {}", *first);
    return last ? fmt::format(" that end with {}", *last) : "";
}

Words candidatesOf(const std::string& selection)
{
    if (selection.find(state::wildcardLetter) == std::string::npos)
        return {selection};
    // C?T becomes 26 candidates, CAT, CBT, CCT and so on; with two wildcards there are still 26,
    // as both take the same letter.
    Words candidates;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        std::ranges::replace(candidates.emplace_back(selection), state::wildcardLetter, letter);
    return candidates;
}

} // namespace

WordRule WordRule::of(const state::PuzzleFile& puzzle)
{
    return {puzzle.wordLength, puzzle.startsWith, puzzle.endsWith};
}

// Reports only the first breach, in the order length, start, end; a part that is not set is not
// tested.
std::optional<std::string> WordRule::objectionTo(std::string_view word) const
{
    if (wordLength && std::ssize(word) != *wordLength)
        return fmt::format("Words must be {} letters long", *wordLength);
    if (startsWith && !word.starts_with(*startsWith))
        return fmt::format("Words must start with {}", *startsWith);
    if (endsWith && !word.ends_with(*endsWith))
        return fmt::format("Words must end with {}", *endsWith);
    return std::nullopt;
}

std::string WordRule::heading(int count) const
{
    const std::string length = wordLength ? fmt::format(" {}-letter", *wordLength) : "";
    return fmt::format("Find {}{} words{}", numberWord(count), length,
                       letterClause(startsWith, endsWith));
}

// wanted_ is read from samples_ after the move into it, which works because samples_ is declared
// first.
WordsByRule::WordsByRule(const Dictionary& dictionary, Words samples, WordRule rule)
    : dictionary_(dictionary), samples_(std::move(samples)), rule_(rule), wanted_(samples_.size())
{
}

Verdict WordsByRule::judge(const std::string& selection)
{
    Verdict verdict;
    std::optional<std::string> firstObjection;
    for (const std::string& candidate : candidatesOf(selection)) {
        const auto objection = tryBothWays(candidate, verdict.finds);
        // Keeps the earliest reason, so for a wildcard the message comes from the first letter of
        // the alphabet that gives one.
        if (!firstObjection)
            firstObjection = objection;
    }
    if (verdict.finds.empty())
        verdict.rejection = firstObjection.value_or("");
    return verdict;
}

std::optional<std::string> WordsByRule::tryBothWays(const std::string& candidate, Finds& finds)
{
    if (holdsEitherWayRound(accepted_, candidate))
        return "You can't use the same word twice";
    offer(candidate, finds);
    if (const std::string backwards = state::reversed(candidate); backwards != candidate)
        offer(backwards, finds);
    // Speaks of the word as dragged, even if its reversal was just found; judge drops the reason
    // when there are finds.
    return rule_.objectionTo(candidate);
}

void WordsByRule::offer(const std::string& word, Finds& finds)
{
    // One wildcard can fit more words than are still wanted, so the limit is tested for every
    // word: with one place left, the earliest letter that fits takes it. The samples cannot serve
    // as the count, since strikeSample removes none when no sample has the word's length.
    if (accepted_.size() == wanted_ || rule_.objectionTo(word) || !dictionary_.contains(word))
        return;
    accepted_.push_back(word);
    strikeSample(samples_, word);
    finds.push_back({word});
}

} // namespace roamly::puzzletypes
