// How the words and marks of a phrase are spaced along their lines, counted in letter cells.
#pragma once

#include "state/puzzleFile.h"

namespace roamly::puzzletypes {

/// Which of its neighbours a mark clings to when it is a token of its own.
enum class Spacing { beginning, end, middle, free };

std::string_view nameOf(Spacing spacing);

struct Punctuation {
    char character;
    /// The stem of its tile's picture.
    std::string_view tileName;
    Spacing spacing;
};

/// Null for anything but a mark that has a tile.
const Punctuation* punctuationOf(char character);
const Punctuation* punctuationOfToken(std::string_view token);

struct PhraseLayout {
    /// For each token of each line, the cell in which it starts. All lines count from one edge.
    std::vector<std::vector<int>> starts;
    /// From the first cell of the widest line to its last.
    int span = 0;
};

/// Without punctuation every token is spaced like a word.
PhraseLayout layOutPhrase(const std::vector<state::Words>& phrase, bool isPunctuated);

} // namespace roamly::puzzletypes
