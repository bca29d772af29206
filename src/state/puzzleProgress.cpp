/*
 * Updates a puzzle's saved answers, hints, clock and best time, and converts hint positions
 * between centre offsets and the saved whole-number coordinates.
 */
#include "state/puzzleProgress.h"

#include "state/gridGeometry.h"

#include <algorithm>

namespace roamly::state {

SavedHint SavedHint::at(platform::Point position, char letter, std::string word, int revealed)
{
    // The casts drop fractions, so position() can differ slightly from the point given here.
    const platform::Point absolute = position + contentCentre;
    return {letter, static_cast<int>(absolute.x), static_cast<int>(absolute.y), std::move(word),
            revealed};
}

platform::Point SavedHint::position() const
{
    return {hintLetterX - contentCentre.x, hintLetterY - contentCentre.y};
}

void PuzzleProgress::addAnswers(const std::vector<std::string>& words, int clockSeconds)
{
    savedAnswers.insert(savedAnswers.end(), words.begin(), words.end());
    savedTime = clockSeconds;
    savedHints.clear();
}

void PuzzleProgress::restart()
{
    // The best time stays, so a solved puzzle still counts as solved.
    savedAnswers.clear();
    savedHints.clear();
    savedTime.reset();
}

std::optional<int> PuzzleProgress::recordSolveTime(int seconds)
{
    // Less than a second would read as never solved.
    const double time = std::max(seconds, 1);
    // The markers 0 and 0.5 would win the minimum below, so a first solve overwrites them. Later,
    // 70 after 90 stores 70 and returns 90.
    if (!isSolved()) {
        bestTime = time;
        return std::nullopt;
    }
    const auto previousBest = static_cast<int>(bestTime);
    bestTime = std::min(bestTime, time);
    return previousBest;
}

} // namespace roamly::state
