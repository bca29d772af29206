// One visit to a puzzle: what was loaded on the way in, and the record that the screen holds.
#pragma once

#include "state/gameData.h"
#include "state/gridGeometry.h"
#include "state/puzzleFile.h"
#include "ui/vocabulary.h"

namespace roamly::core {

struct Visit {
    Game& game;
    /// As it was chosen: a backup Daily has its backup number.
    PuzzleId id;
    /// The number under which it is played and recorded.
    int number = 0;
    state::DayNumber today = 0;
    bool wasResumed = false;
    bool isFirstOpening = false;
    state::PuzzleFile puzzle;
    state::GridGeometry geometry;
    /// Shared with the panels that the screen opens, and saved whole after each change.
    GameData gameData;

    state::PuzzleProgress& progress();
    void save() const;
    /// Logs an analytics event that names this puzzle.
    void logEvent(const std::string& name) const;
};

/// Loads the puzzle that the scene variables name, and marks it as opened. Nothing, with the
/// record untouched, when its file is missing or cannot be played.
std::optional<Visit> beginVisit(Game& game);

/// Sends the player home to the notice about mechanical difficulties.
void crashGracefully(Game& game);

/// "Headed to London - Takeoff" and the like.
std::string titleOf(const Visit& visit);

} // namespace roamly::core
