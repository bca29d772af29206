/*
 * Pauses the puzzle behind an overlay, opens panels over it, and brings the screen up to date when
 * the overlay is lifted. Each pause goes through pauseForPanel, and the tap that ends it through
 * backgroundMaintenance. The status bar is built anew after each pause and reports claimed hints
 * back here.
 */
#include "core/gameScene/interruptions.h"

#include "rewards/frequentFlyerStatusPanel.h"
#include "rewards/notices/alertsModule.h"
#include "screens/storePanelModule.h"
#include "ui/game.h"

namespace roamly::core {

Interruptions::Interruptions(const PuzzleScreen& screen)
    : screen_(screen), pauseOverlay_(screen.layers.pause.add<PauseOverlay>(
                           screen.game, [this] { backgroundMaintenance(); }))
{
    buildStatusBar();
}

Group& Interruptions::pauseForPanel(Milliseconds overlayDelay)
{
    screen_.clock.pause();
    pauseOverlay_.lower(overlayDelay);
    // This layer stands in front of the one with the overlay, so the panel is not covered.
    return screen_.layers.panels;
}

void Interruptions::openStore()
{
    pauseForPanel().add<screens::StorePanel>(screen_.game, screen_.visit.gameData);
}

void Interruptions::openHelp()
{
    const int logicNumber = screen_.visit.puzzle.logicNumber;
    pauseForPanel().add<rewards::HelpButtonPanel>(screen_.game, logicNumber);
    screen_.game.logEvent("View Instructions", {{"puzzleType", std::to_string(logicNumber)}});
}

void Interruptions::backgroundMaintenance()
{
    // The saved gains are taken over before the hint label and the status bar are refreshed. A
    // panel that is still open goes away with the overlay.
    screen_.clock.resume();
    screen_.layers.panels.removeChildren();
    takeOverSavedGains();
    screen_.hintButton.showBalance(screen_.game.hints.get());
    buildStatusBar();
}

void Interruptions::takeOverSavedGains()
{
    state::GameSettings& held = screen_.visit.gameData.settings;
    const state::GameSettings saved = screen_.game.records.load().settings;
    // The two mile values move together, so that they stay a pair from the same record: with 500
    // miles held and 700 saved, both come from the saved settings. The other values only ever move
    // forward.
    if (saved.milesEarned > held.milesEarned) {
        held.milesEarned = saved.milesEarned;
        held.milesToNextHint = saved.milesToNextHint;
    }
    held.adBreak = std::max(held.adBreak, saved.adBreak);
    held.nextVideo = std::max(held.nextVideo, saved.nextVideo);
    held.viewedMagazine = std::max(held.viewedMagazine, saved.viewedMagazine);
}

void Interruptions::buildStatusBar()
{
    // The old bar goes first, or bars would pile up in the footer with each pause.
    statusBar_.remove();
    statusBar_ = screen_.layers.footer.add<rewards::FrequentFlyerStatusPanel>(
        screen_.game, [this] { takeClaimedHints(); });
}

void Interruptions::takeClaimedHints()
{
    Game& game = screen_.game;
    // Both the hints and the new mile target are read from game.variables, so they must be set
    // there before this callback runs.
    game.hints.grant(game.variables.hintsAdded);
    screen_.hintButton.showBalance(game.hints.get());

    const int milesToNextHint = game.variables.milesToNextHint;
    screen_.visit.gameData.settings.milesToNextHint = milesToNextHint;
    screen_.visit.save();
    game.records.updateBackup(
        [=](state::BackupData& backup) { backup.milesToNextHint = milesToNextHint; });
}

} // namespace roamly::core
