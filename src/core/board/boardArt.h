// The parts of the letter board that only show.
#pragma once

#include "state/gridGeometry.h"
#include "state/puzzleFile.h"
#include "ui/vocabulary.h"

namespace roamly::core {

/// The card under the letters, with the puzzle's own pictures and animation on it.
void addBacking(Group& parent, const state::PuzzleFile& puzzle,
                const state::GridGeometry& geometry);
void addTiles(Group& parent, const state::Grid& grid, const state::GridGeometry& geometry);

} // namespace roamly::core
