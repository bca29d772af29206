// One recipe for each puzzle type. A recipe makes a single try with fresh material and gives
// nothing when the material doesn't work out; the generator asks again.
//
// Each recipe knows its type's panel: the text boxes and the grid shapes that it chooses keep all
// text on the narrowest phone and clear of the stars and the board.
#pragma once

#include "bake/puzzles/workshop.h"

namespace roamly::bake::puzzles {

using Recipe = std::optional<Puzzle> (*)(Workshop&);

// From themes.
std::optional<Puzzle> makeHiddenTheme(Workshop& workshop);
std::optional<Puzzle> makeWordList(Workshop& workshop);
std::optional<Puzzle> makeLetterBlanks(Workshop& workshop);
std::optional<Puzzle> makeCategories(Workshop& workshop);
std::optional<Puzzle> makeLongCategories(Workshop& workshop);
std::optional<Puzzle> makeCrossword(Workshop& workshop);

// From clues and bridges.
std::optional<Puzzle> makeClueList(Workshop& workshop);
std::optional<Puzzle> makeDoubleClues(Workshop& workshop);
std::optional<Puzzle> makeClueBlock(Workshop& workshop);
std::optional<Puzzle> makeClueColumns(Workshop& workshop);
std::optional<Puzzle> makeCountry(Workshop& workshop);
std::optional<Puzzle> makeSubject(Workshop& workshop);
std::optional<Puzzle> makeBridges(Workshop& workshop);

// From phrases and pictures, each of which makes one puzzle only.
std::optional<Puzzle> makeSaying(Workshop& workshop);
std::optional<Puzzle> makePunctuatedSaying(Workshop& workshop);
std::optional<Puzzle> makePhoto(Workshop& workshop);

// From the dictionary.
std::optional<Puzzle> makeAlphabet(Workshop& workshop);
std::optional<Puzzle> makeInitials(Workshop& workshop);
std::optional<Puzzle> makeWordLengths(Workshop& workshop);
std::optional<Puzzle> makeWordRule(Workshop& workshop);

} // namespace roamly::bake::puzzles
