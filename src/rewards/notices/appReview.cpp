/*
 * Leads the player to the store page and pays the one-time bonus on the way. The page is checked
 * first, so a failed attempt leaves the bonus still to be had.
 */
#include "rewards/notices/appReview.h"

#include "ui/game.h"

namespace roamly::rewards {
namespace {

void grantReviewBonus(Game& game, GameData& gameData)
{
    if (game.variables.appStoreGlobal != state::Store::apple)
        game.hints.grant(hintsForReview);
    // Raised for every store, also where no hints are given, and saved before the store page is
    // shown.
    gameData.settings.rateAppButtonPressed = true;
    game.records.save(gameData);
    game.records.updateBackup(
        [](state::BackupData& backup) { backup.rateAppButtonPressed = true; });
}

} // namespace

void reviewTheApp(Game& game, GameData& gameData)
{
    platform::NativeServices& services = game.platform.native;
    const platform::StorePage page{game.build.appId(), game.build.webAddress};
    if (!services.canShowStorePage(page)) {
        game.showAlert({"App Store is currently unavailable",
                        "Please check your App Store account or network connection."});
        return;
    }
    if (!gameData.settings.rateAppButtonPressed)
        grantReviewBonus(game, gameData);
    services.showStorePage(page);
}

} // namespace roamly::rewards
