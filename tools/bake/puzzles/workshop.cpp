/*
 * Hides a puzzle's answers in its board and returns it, or nothing when no grid is found or the
 * one found spells an offensive word.
 */
#include "bake/puzzles/workshop.h"

#include "bake/puzzles/weaver.h"

#include <algorithm>

namespace roamly::bake::puzzles {

std::optional<Puzzle> Workshop::finish(Puzzle puzzle, Words shunned)
{
    shunned.insert(shunned.end(), lexicon.unwelcome.begin(), lexicon.unwelcome.end());
    const Weave weave{puzzle.answers, std::move(shunned), challenge.directions};
    auto grid = hideWords(puzzle.board.grid, weave, random);
    // Offensive words are refused even inside an answer, where the weaver tolerates shunned ones.
    if (!grid || std::ranges::any_of(lexicon.offensive,
                                     [&](const auto& word) { return !grid->find(word).empty(); }))
        return std::nullopt;
    puzzle.board.grid = std::move(*grid);
    return puzzle;
}

} // namespace roamly::bake::puzzles
