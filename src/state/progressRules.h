// What opening and finishing a puzzle do to the game record. The caller saves the record.
#pragma once

#include "state/gameData.h"
#include "state/puzzleId.h"

namespace roamly::state {

class Journey;

/// Whether the record has a place for the puzzle. The functions below need it to.
bool hasPlaceFor(const GameData& gameData, PuzzleId puzzle);

/// A regular puzzle beyond any opened before. Ask before `openPuzzle`.
bool isFirstOpening(const GameData& gameData, PuzzleId puzzle);

/// Marks the puzzle as opened, moves the resume point up to it, and drops progress that belongs
/// to another puzzle of the day. `puzzle` is as chosen: a backup Daily has its backup number.
/// False when that changed nothing worth saving.
bool openPuzzle(GameData& gameData, PuzzleId puzzle, DayNumber today);

/// A regular puzzle without an entry gets one. The reference lasts until the record changes.
PuzzleProgress& progressOf(GameData& gameData, PuzzleId puzzle);
/// Of a bonus or inflight puzzle; a number out of range reads as never opened.
const PuzzleProgress& bonusProgress(const GameData& gameData, int number);
const PuzzleProgress& inflightProgress(const GameData& gameData, int number);

/// Forgets the answers, hints and clock of a puzzle that has been completed.
void clearProgress(GameData& gameData, PuzzleId puzzle);

/// Counts the bonus puzzles of every tier that these miles reach as solved. Real times are kept.
void unlockBonusPuzzles(GameData& gameData, const Journey& journey, int miles);

} // namespace roamly::state
