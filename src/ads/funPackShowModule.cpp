#include "ads/funPackShowModule.h"

#include "ads/adAvailabilityModule.h"
#include "ads/adModuleOurs.h"
#include "ads/adapters/adAdapter.h"
#include "ui/game.h"

namespace roamly::ads {

void playRewardAd(Game& game)
{
    const auto provider = game.module<AdRecord>().takeTurn(AdKind::funPack);
    if (provider && provider != ours)
        game.module<AdAdapters>().at(*provider).playAd(AdKind::funPack);
    else
        playAd(game, NextAction::funPack);
}

} // namespace roamly::ads
