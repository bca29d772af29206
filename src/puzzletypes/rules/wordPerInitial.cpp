/*
 * Holds the wanted first letters as a string in which a letter's index is its place, and blanks a
 * letter once a dictionary word has settled it. A selection is offered forwards and then
 * backwards, and each direction can settle a letter of its own. Only when both fail is the letter
 * at the start of the drag looked at for a rejection.
 */
#include "puzzletypes/rules/wordPerInitial.h"

#include "state/text.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::puzzletypes {

std::string wantedInitials(Initials initials, const Words& samples)
{
    if (initials == Initials::alphabet)
        return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string letters;
    // Repeated initials are kept, one place for each sample: SUN, TEA and SKY give "STS". No
    // sample may be empty.
    for (const std::string& sample : samples)
        letters += sample.front();
    return letters;
}

WordPerInitial::WordPerInitial(const Dictionary& dictionary, Words samples, Initials initials)
    : dictionary_(dictionary), samples_(std::move(samples)), initials_(initials),
      needed_(wantedInitials(initials, samples_))
{
}

Verdict WordPerInitial::judge(const std::string& selection)
{
    Verdict verdict;
    offer(selection, verdict.finds);
    offer(state::reversed(selection), verdict.finds);
    // Puts the finds in the order of their places whichever way the word was dragged: TAPS finds T
    // at 19 and then SPAT at 18, and SPAT comes out first.
    std::ranges::sort(verdict.finds, {}, &Find::place);

    const char initial = selection[0];
    // A selection that starts with a wanted letter but is no word is a silent miss.
    if (verdict.finds.empty() && needed_.find(initial) == std::string::npos)
        verdict.rejection = notNeeded(initial);
    return verdict;
}

void WordPerInitial::offer(const std::string& word, Finds& finds)
{
    const std::size_t place = needed_.find(word[0]);
    if (place == std::string::npos || !dictionary_.contains(word))
        return;
    needed_[place] = ' ';
    std::erase_if(samples_, [&](const std::string& sample) { return sample[0] == word[0]; });
    finds.push_back({word, place});
}

std::optional<std::string> WordPerInitial::notNeeded(char initial) const
{
    if (initials_ == Initials::ofTheSamples)
        return fmt::format("{} is not a letter you need", initial);
    // A wildcard is not in the alphabet, so it cannot have been found.
    if (!state::isCapital(initial))
        return std::nullopt;
    return fmt::format("You've already found {}", initial);
}

} // namespace roamly::puzzletypes
