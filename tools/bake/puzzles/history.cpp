/*
 * Remembers the sources, grids and answers of recorded puzzles.
 */
#include "bake/puzzles/history.h"

#include <set>

namespace roamly::bake::puzzles {
namespace {

std::string answerSetOf(const Puzzle& puzzle)
{
    std::string text;
    // The set sorts the answers, so their order on the list makes no difference; the space keeps
    // CAR, PET apart from CARPET.
    for (const std::string& answer : std::set(puzzle.answers.begin(), puzzle.answers.end()))
        text += answer + ' ';
    return text;
}

} // namespace

int History::ageOf(const std::string& source) const
{
    const auto use = lastUse_.find(source);
    // The latest puzzle's sources have age 1, as `record` raises the count last.
    return use == lastUse_.end() ? never : count_ - use->second;
}

bool History::isNew(const Puzzle& puzzle) const
{
    return !grids_.contains(puzzle.board.grid.text()) && !answerSets_.contains(answerSetOf(puzzle));
}

void History::record(const Puzzle& puzzle)
{
    for (const std::string& source : puzzle.sources)
        lastUse_[source] = count_;
    grids_.insert(puzzle.board.grid.text());
    answerSets_.insert(answerSetOf(puzzle));
    ++count_;
}

} // namespace roamly::bake::puzzles
