/*
 * Runs one round over the networks that the store's build carries, the server has switched on and
 * the system can run. For each it loads the adapter, starts the SDK if that is due, rewrites the
 * ready flags and requests missing ads. Progress is read from the saved record again at each step,
 * because SDK calls may change it.
 */
#include "ads/adUpdaterModule.h"

#include "ads/adAvailabilityModule.h"
#include "ads/adDataJson.h"
#include "ads/adapters/adAdapter.h"
#include "ui/game.h"

namespace roamly::ads {
namespace {

bool mayStartNetworks(Game& game)
{
    bool isAllowed = true;
    // While `downloadedSuccessfulGlobal` is unset, no call is counted and each one may start
    // networks.
    if (game.variables.downloadedSuccessfulGlobal)
        game.module<AdRecord>().update([&](AdData& data) { isAllowed = data.countUpdate(); });
    return isAllowed;
}

bool isAppleSystem9(const Game& game)
{
    // Only the first character is compared, so 9.3 matches while 10.2 and 19.0 do not.
    return game.variables.appStoreGlobal == state::Store::apple &&
           game.platform.native.systemInfo().platformVersion.starts_with('9');
}

bool isInUse(Game& game, const Network& network)
{
    return state::carriesAdNetwork(game.variables.appStoreGlobal, network.key) &&
           isOn(game.module<AdRecord>().load().order.adProviders, network.key) &&
           (network.runsOnAppleSystem9 || !isAppleSystem9(game));
}

bool isWanted(const Game& game, const Network& network, AdKind kind)
{
    // `noAdsGlobal` holds back interstitials alone; reward videos are still requested.
    if (kind == AdKind::levelCompleted)
        return !game.variables.noAdsGlobal;
    return !network.loadsVideosItself;
}

void keepGoing(Game& game, const Network& network, bool mayStart)
{
    auto& record = game.module<AdRecord>();
    AdAdapter& adapter = game.module<AdAdapters>().load(network);
    // Asked afresh each time, since `initialize` can set the flag before it returns.
    const auto isStarted = [&] { return record.load().flag(network.key, isInitialized); };

    if (!isStarted() && (mayStart || !network.isStartThrottled))
        adapter.initialize();
    // The flags must be current before the loop below, which requests only what they show as
    // missing.
    for (const AdKind kind : network.kinds())
        adapter.refreshReadyFlag(kind);
    for (const AdKind kind : network.kinds()) {
        if (isStarted() && !record.load().isReady(network.key, kind) &&
            isWanted(game, network, kind))
            adapter.loadAd(kind);
    }
}

} // namespace

void updateAds(Game& game)
{
    const bool mayStart = mayStartNetworks(game);
    for (const Network& network : networks()) {
        if (isInUse(game, network))
            keepGoing(game, network, mayStart);
    }
    if (game.variables.verboseMode)
        game.trace("Ad availability: " + toJson(game.module<AdRecord>().load()));
}

} // namespace roamly::ads
