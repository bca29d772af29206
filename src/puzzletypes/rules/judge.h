// The rules of a puzzle type, apart from anything that it shows.
#pragma once

#include "state/puzzleFile.h"

namespace roamly::puzzletypes {

using state::Words;

struct Find {
    /// As the answer or the dictionary spells it, whichever way it was dragged.
    std::string word;
    /// Which of the things asked for it settles, from 0: the answer in the puzzle's order, or the
    /// wanted initial. Rules that only count words leave it 0.
    std::size_t place = 0;
};

using Finds = std::vector<Find>;

struct Verdict {
    Finds finds;
    /// What to tell the player when nothing was found.
    std::optional<std::string> rejection;
};

inline constexpr const char* usedTwice = "You can't use a word twice";

class Judge {
public:
    virtual ~Judge() = default;

    /// Takes a selection in capitals, read either way round, and remembers what it finds.
    virtual Verdict judge(const std::string& selection) = 0;
    /// Listed answers that would each still count as a find.
    virtual Words unfoundAnswers() const = 0;
};

/// The words joined by " & ".
std::string messageOf(const Finds& finds);

bool holdsEitherWayRound(const Words& words, std::string_view word);

/// Strikes off the sample answer that a found word stands in for: the word itself, else the first
/// of its length, else none.
void strikeSample(Words& samples, std::string_view word);

/// Drags one unfound answer after another out of the grid, and says whether that ends the puzzle.
bool isSolvedByItsAnswers(Judge& judge, const state::PuzzleFile& puzzle);

} // namespace roamly::puzzletypes
