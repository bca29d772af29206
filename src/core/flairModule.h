// The cheering messages that pop up over the board while a puzzle is being solved.
#pragma once

#include "state/gridGeometry.h"
#include "ui/vocabulary.h"

namespace roamly::core {

enum class Flair { midPuzzle, puzzleComplete };

/// The message that is due when the count of found answers lands exactly on one of its marks.
std::optional<Flair> flairDueAt(int foundCount, int answerCount);

/// Shows a message above the board. It removes itself.
void midPuzzleFlair(Group& parent, Game& game, const state::GridGeometry& geometry, Flair flair);

} // namespace roamly::core
