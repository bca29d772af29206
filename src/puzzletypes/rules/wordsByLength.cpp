/*
 * Treats the remaining samples as a tally of the lengths still wanted: each accepted dictionary
 * word strikes one off.
 */
#include "puzzletypes/rules/wordsByLength.h"

#include "state/text.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::puzzletypes {

WordsByLength::WordsByLength(const Dictionary& dictionary, Words samples)
    : dictionary_(dictionary), samples_(std::move(samples))
{
}

Verdict WordsByLength::judge(const std::string& selection)
{
    // Comes before the length test, so that repeating the last word of a length is reported as a
    // repeat.
    if (holdsEitherWayRound(accepted_, selection))
        return {.rejection = usedTwice};
    if (!wants(selection.size()))
        return {.rejection = fmt::format("No more {}-letter words needed", selection.size())};

    Verdict verdict;
    offer(selection, verdict.finds);
    // A palindrome such as LEVEL would otherwise be accepted twice from one drag.
    if (const std::string backwards = state::reversed(selection); backwards != selection)
        offer(backwards, verdict.finds);
    return verdict;
}

bool WordsByLength::wants(std::size_t length) const
{
    return std::ranges::find(samples_, length, &std::string::size) != samples_.end();
}

void WordsByLength::offer(const std::string& word, Finds& finds)
{
    // The length is tested again for the backward reading, because the forward one may just have
    // taken the last place.
    if (!wants(word.size()) || !dictionary_.contains(word))
        return;
    accepted_.push_back(word);
    strikeSample(samples_, word);
    finds.push_back({word});
}

} // namespace roamly::puzzletypes
