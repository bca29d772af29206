// What a puzzle file says, read as far as it can be read. The game's reader keeps only what its
// type uses and refuses the whole file at the first thing that it cannot play; those who write
// puzzles hear of everything else that is amiss all the same.
#pragma once

#include "state/checked.h"
#include "state/grid.h"
#include "state/puzzleFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roamly::validate {

/// Fills out a short row, and stands for a cell that is not one character: it matches no letter.
inline constexpr char noCell = '\0';

struct WrittenPuzzle {
    /// Nothing when it is not a type of the game.
    std::optional<int> logicNumber;
    /// Nothing when it is not a list of rows.
    std::optional<state::Grid> puzzleGrid;
    /// Nothing when it is not text.
    std::optional<std::string> puzzleText;
    /// Here and below, the entries that are texts.
    state::Words puzzleAnswers;
    /// The lines of `puzzleClues` that are lists, as the phrase types write them.
    std::vector<state::Words> phrase;
    /// `acrossAnswers`, then `downAnswers`.
    state::Words crosswordAnswers;
    /// Of whatever kind the entries are; nothing when `puzzleClues` is no list.
    std::optional<std::size_t> clueCount;

    /// Nothing when the key is absent or is not a number.
    std::optional<double> minLength;
    std::optional<double> exactLength;
    std::optional<double> wordLength;
    /// As written, whatever the type. A rule that is not text is kept as "", which no word obeys.
    std::optional<std::string> startsWith;
    std::optional<std::string> endsWith;

    /// For each entry of `gridGraphic`, the image that it names, or nothing for a bad name.
    std::vector<std::optional<std::string>> gridGraphicImages;
    /// Even when the name is bad.
    bool hasPuzzleGraphic = false;
    /// Empty unless it is a name that stays inside the pictures' folder.
    std::string puzzleGraphic;
};

/// Refuses only a text that is not JSON.
state::Checked<WrittenPuzzle> readWrittenPuzzle(std::string_view text);

} // namespace roamly::validate
