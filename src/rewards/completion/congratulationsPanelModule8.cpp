/*
 * Pops up the solve time and leaves six seconds after being built, on a timer that the constructor
 * starts rather than runShow. A replay that is not regular goes home; a regular one leads to the
 * next puzzle or, after the last, to the final panel.
 */
#include "rewards/completion/congratulationsPanelModule8.h"

#include "ads/adShowModule.h"
#include "rewards/completion/finalPanelModule.h"
#include "ui/game.h"

namespace roamly::rewards {

ReplayPanel::ReplayPanel(Group& parent, Game& game, int seconds, const GameData& gameData)
    : CompletionPanel(parent, game, plainWait)
{
    time_ = &addTimeSheet(8, seconds);
    after(6000ms, [this, maxPuzzles = gameData.maxPuzzles] { goOnward(maxPuzzles); });
}

void ReplayPanel::runShow()
{
    popTime(*time_, 100, 90);
}

void ReplayPanel::goOnward(int maxPuzzles)
{
    state::SceneVariables& variables = game_.variables;
    if (variables.puzzleFileTypeGlobal != PuzzleKind::regular)
        return game_.goHome(state::CameFrom::daily);
    if (variables.puzzleFileNumberGlobal >= maxPuzzles) {
        add<FinalPanel>(game_);
        return;
    }

    // With 120 puzzles, 119 becomes 120, while 120 itself has already returned above.
    ++variables.puzzleFileNumberGlobal;
    if (variables.noAdsGlobal)
        game_.goTo(ui::SceneName::reset);
    else
        ads::showAd(game_, ads::AdKind::levelCompleted, ads::NextAction::newLevel);
}

} // namespace roamly::rewards
