/*
 * Gives the sponsor's ad to the network whose turn it is, or shows a house ad if none is named or
 * its adapter has not been loaded.
 */
#include "ads/funPackShowModule.h"

#include "ads/adAvailabilityModule.h"
#include "ads/adModuleOurs.h"
#include "ads/adapters/adAdapter.h"
#include "ui/game.h"

namespace roamly::ads {

void playRewardAd(Game& game)
{
    const auto provider = game.module<AdRecord>().takeTurn(AdKind::funPack);
    if (AdAdapter* adapter = provider ? game.module<AdAdapters>().find(*provider) : nullptr)
        adapter->playAd(AdKind::funPack);
    else
        playAd(game, NextAction::funPack);
}

} // namespace roamly::ads
