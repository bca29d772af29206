/*
 * Chooses a provider for an ad, has it play and sees that the player moves on. The turn is taken
 * and saved first, then goes to a house ad or to a network's adapter; a reward video that neither
 * can play gets a substitute or an apology.
 */
#include "ads/adShowModule.h"

#include "ads/adAvailabilityModule.h"
#include "ads/adModuleOurs.h"
#include "ads/adUpdaterModule.h"
#include "ads/adapters/adAdapter.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::ads {
namespace {

using state::Store;

platform::Alert noVideoAlert(Store store)
{
    constexpr std::string_view trackingAdvice =
        "If you have disabled 'Tracking', enabling it in the 'Settings' app under Privacy>Tracking "
        "will increase the number of ads available to you. ";
    return {"Sorry About This",
            fmt::format("It looks like there aren't any Reward Videos to show you right now.\n\n"
                        "We work with several advertising partners to avoid this situation, but "
                        "sometimes we get 'Low Fill.' {}Please make sure you're connected to the "
                        "internet and try again later.\n\n"
                        "Thank you for your patience.",
                        store == Store::apple ? trackingAdvice : "")};
}

void makeUpForMissingVideo(Game& game)
{
    const Store store = game.variables.appStoreGlobal;
    if (store == Store::none) {
        // The house ad stands in for the video, and closing it leads to the same reward.
        playAd(game, NextAction::rewardVideo);
        return;
    }
    game.showAlert(noVideoAlert(store));
    // Asks the networks for missing ads, so that a later try has a better chance.
    updateAds(game);
}

} // namespace

void showAd(Game& game, AdKind kind, NextAction nextAction)
{
    auto& adapters = game.module<AdAdapters>();
    // AdMob alone is asked now. The others are judged by what the updater last saw.
    if (AdAdapter* admob = adapters.find("admob"))
        admob->refreshReadyFlag(kind);

    const auto provider = game.module<AdRecord>().takeTurn(kind);
    if (provider == ours) {
        playAd(game, nextAction);
        // The house ad carries out `nextAction` itself when it closes, so going on would do it
        // twice for an interstitial.
        return;
    }
    // The saved record can name a network whose adapter has not been loaded in this run; it is
    // then treated like no provider.
    if (AdAdapter* adapter = provider ? adapters.find(*provider) : nullptr)
        adapter->playAd(kind);
    else if (kind == AdKind::rewardVideo)
        makeUpForMissingVideo(game);

    // The reward for a network's video comes later, through the adapter's events, so the other
    // kinds do nothing here.
    if (kind == AdKind::levelCompleted)
        carryOut(game, nextAction);
}

} // namespace roamly::ads
