#pragma once

#include "state/puzzleFile.h"
#include "ui/vocabulary.h"

namespace roamly::core {

/// Outlines words that were found on an earlier visit, wherever they lie in the grid.
void drawHilites(Group& parent, const state::PuzzleFile& puzzle, const state::Words& words);

} // namespace roamly::core
