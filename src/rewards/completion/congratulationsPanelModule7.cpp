/*
 * Grants the day's miles for a Fun Pack and writes them to the record and the backup before any
 * show starts. The standing that the grant returns then decides how the show ends, with a new
 * tier's panel or at home.
 */
#include "rewards/completion/congratulationsPanelModule7.h"

#include "rewards/completion/congratulationsPanelModule6.h"
#include "rewards/frequentFlyerStatusPanel.h"
#include "ui/game.h"

namespace roamly::rewards {

FunPackPanel::FunPackPanel(Group& parent, Game& game, int seconds, GameData& gameData)
    : CompletionPanel(parent, game, plainWait), gameData_(gameData),
      standing_(grantMiles(gameData.settings, game.journey, milesOfTheDay))
{
    game.records.save(gameData);
    game.records.updateBackup([&](state::BackupData& backup) {
        backup.lastDailyReward = gameData.settings.lastDailyReward;
        copyMiles(gameData.settings, backup);
    });

    time_ = &addTimeSheet(7, seconds);
}

void FunPackPanel::runShow()
{
    popTime(*time_, 100, 90);
    after(1100ms, [this] {
        popMilesBadge({-105, -190});
        updateFrequentFlyerStatusPanel(game_, standing_, gameData_.settings.milesToNextHint);
    });
    // The new tier's panel opens at 4.1 seconds and takes over the way onward; as sponsored is
    // neither regular nor daily, its third button leads to the start scene.
    if (standing_.isNewTier)
        after(4100ms, [this] {
            add<NewTierPanel>(game_, standing_.tier, gameData_, PuzzleKind::sponsored);
        });
    else
        after(5100ms, [this] { game_.goHome(state::CameFrom::daily); });
}

} // namespace roamly::rewards
