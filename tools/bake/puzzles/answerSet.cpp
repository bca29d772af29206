#include "bake/puzzles/answerSet.h"

#include <algorithm>

namespace roamly::bake::puzzles {
namespace {

/// The letters of all answers, as a share of the open cells. Beyond it few layouts succeed.
constexpr int densestPercent = 82;

/// Letters kept in hand for each answer still to be chosen.
constexpr int lettersPerAnswer = 4;

} // namespace

AnswerSet::AnswerSet(const Grid& blank, int wanted)
    : wanted_(wanted), longest_(std::max(blank.columns(), blank.rows())),
      lettersLeft_(static_cast<int>(blank.cellsWith(Grid::empty).size()) * densestPercent / 100)
{
}

bool AnswerSet::admits(std::string_view word) const
{
    const int othersToCome = wanted_ - static_cast<int>(words_.size()) - 1;
    const int room = std::min(longest_, lettersLeft_ - othersToCome * lettersPerAnswer);
    if (isFull() || lengthOf(word) < shortestAnswer || lengthOf(word) > room)
        return false;
    return std::ranges::none_of(words_, [&](const std::string& other) {
        return readsInside(word, other) || readsInside(other, word);
    });
}

void AnswerSet::add(std::string word)
{
    lettersLeft_ -= lengthOf(word);
    words_.push_back(std::move(word));
}

} // namespace roamly::bake::puzzles
