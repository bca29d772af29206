// What the puzzles made so far have used, so that the next one brings something else.
#pragma once

#include "bake/puzzles/puzzle.h"

#include <unordered_map>
#include <unordered_set>

namespace roamly::bake::puzzles {

class History {
public:
    static constexpr int never = 1'000'000;

    /// A clue, theme or phrase stays away for this many puzzles.
    static constexpr int rest = 200;

    /// How many puzzles ago a source was last used, or `never`.
    int ageOf(const std::string& source) const;
    bool isRested(const std::string& source) const { return ageOf(source) > rest; }

    /// Whether no earlier puzzle has the same grid or the same set of answers.
    bool isNew(const Puzzle& puzzle) const;

    void record(const Puzzle& puzzle);

private:
    int count_ = 0;
    std::unordered_map<std::string, int> lastUse_;
    std::unordered_set<std::string> grids_;
    std::unordered_set<std::string> answerSets_;
};

} // namespace roamly::bake::puzzles
