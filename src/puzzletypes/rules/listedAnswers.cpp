/*
 * Keeps the answers still to be found and moves a selection to the accepted words once it matches
 * any of them.
 */
#include "puzzletypes/rules/listedAnswers.h"

#include "state/text.h"

#include <algorithm>

namespace roamly::puzzletypes {

ListedAnswers::ListedAnswers(const Words& answers, Repeats repeats) : repeats_(repeats)
{
    // The place is the answer's index in the puzzle, stored because later erasing shifts the
    // positions in unfound_.
    for (const std::string& answer : answers)
        unfound_.push_back({answer, unfound_.size()});
}

Verdict ListedAnswers::judge(const std::string& selection)
{
    if (repeats_ == Repeats::toldOff && holdsEitherWayRound(accepted_, selection))
        return {.rejection = usedTwice};

    const auto matches = [&](const Find& answer) {
        return state::isEitherWayRound(answer.word, selection);
    };
    Verdict verdict;
    // Copied before they are erased, as the verdict needs them. With STAR and RATS both listed,
    // dragging either one finds both and a second drag finds neither.
    std::ranges::copy_if(unfound_, std::back_inserter(verdict.finds), matches);
    if (std::erase_if(unfound_, matches) > 0)
        accepted_.push_back(selection);
    return verdict;
}

Words ListedAnswers::unfoundAnswers() const
{
    Words words;
    std::ranges::transform(unfound_, std::back_inserter(words), &Find::word);
    return words;
}

} // namespace roamly::puzzletypes
