// The answers of one puzzle while they are chosen: they must fit the grid together, and none may
// read inside another.
#pragma once

#include "bake/puzzles/grid.h"
#include "bake/puzzles/spelling.h"

namespace roamly::bake::puzzles {

class AnswerSet {
public:
    AnswerSet(const Grid& blank, int wanted);

    bool admits(std::string_view word) const;
    void add(std::string word);

    bool isFull() const { return std::ssize(words_) >= wanted_; }
    const Words& words() const { return words_; }

private:
    Words words_;
    int wanted_;
    int longest_;
    int lettersLeft_;
};

} // namespace roamly::bake::puzzles
