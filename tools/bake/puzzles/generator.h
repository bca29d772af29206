// Makes every shipped puzzle from the written material. Saved progress refers to puzzles by number,
// so the same material always gives the same puzzles.
#pragma once

#include "bake/puzzles/lexicon.h"
#include "bake/puzzles/puzzle.h"

#include <functional>

namespace roamly::bake::puzzles {

/// Receives a puzzle and the resource path of its file.
using PuzzleSink = std::function<void(const std::string& path, const Puzzle& puzzle)>;

/// Throws when the material is too thin to make one of the puzzles.
void generatePuzzles(Material material, Lexicon lexicon, const PuzzleSink& sink);

} // namespace roamly::bake::puzzles
