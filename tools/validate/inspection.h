// The checks on the content of one puzzle file.
#pragma once

#include "state/puzzleFile.h"
#include "validate/writtenPuzzle.h"

#include <functional>
#include <set>

namespace roamly::validate {

struct Standards {
    /// In capitals.
    std::set<std::string> offensiveWords;
    /// Whether the resource of this name is an image that decodes.
    std::function<bool(const std::string&)> imageLoads;
};

struct Findings {
    /// One for each mistake.
    std::vector<std::string> lines;
    /// The answers that the lines say break a length rule of the file.
    std::set<std::string> wrongLengths;
    /// Whether the lines say that the clues and the answers differ in number.
    bool wrongClueCount = false;

    /// Whether the lines already tell of a fault that keeps the game from playing the puzzle.
    bool tellOf(const state::Objection& objection) const;
};

Findings inspect(const WrittenPuzzle& puzzle, int number, const Standards& standards);

} // namespace roamly::validate
