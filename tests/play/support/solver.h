#pragma once

#include "play/support/player.h"

namespace roamly::play {

/// A player who goes straight to a puzzle that greets them with nothing, and solves it.
class Solver : public Player {
public:
    /// Launches with the journey flown up to a regular puzzle, and flair off.
    void launchAt(int puzzle, const Change& change = {})
    {
        launchFlownTo(puzzle, [&](GameData& gameData) {
            gameData.highestPuzzleOpened = gameData.maxPuzzles;
            gameData.settings.lastSponsoredHint = game().today();
            gameData.settings.ratePuzzleOn = false;
            if (change)
                change(gameData);
        });
    }

    /// Returns when the completion panel has slid in: the moment from which its show is timed.
    void finish(PuzzleId puzzle)
    {
        driver().open(puzzle);
        finish();
    }

    void finish()
    {
        wait(1s);
        solve();
        ASSERT_TRUE(waitUntil([this] { return hasPanelSlidIn(); }));
    }

    bool isAtPuzzle(int number)
    {
        return scene() == SceneName::gameScene && !hasPanelSlidIn() &&
               game().variables.puzzle() == PuzzleId{PuzzleKind::regular, number};
    }

    [[nodiscard]] bool reachesPuzzle(int number)
    {
        return waitUntil([&] { return isAtPuzzle(number); });
    }

private:
    bool hasPanelSlidIn()
    {
        for (const engine::Sighting& object : driver().look()) {
            if (object.name.starts_with("gfx/panels/congratulationsPanel") &&
                object.box.centre().x < 0.001)
                return true;
        }
        return false;
    }
};

} // namespace roamly::play
