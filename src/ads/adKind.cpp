/*
 * Turns the choice of what follows an ad into a call: four choices lead to a screen, and two go to
 * the modules that deal with a completed reward ad. The switch has no default, so a new value
 * without a case does nothing.
 */
#include "ads/adKind.h"

#include "ads/funPackCompletedModule.h"
#include "ads/rewardVideoModule.h"
#include "ui/game.h"

namespace roamly::ads {

void carryOut(Game& game, NextAction nextAction)
{
    switch (nextAction) {
    case NextAction::none:
        return game.goTo(ui::SceneName::startScene);
    case NextAction::newLevel:
        return game.goTo(ui::SceneName::reset);
    case NextAction::gotoStart:
        return game.goHome(state::CameFrom::daily);
    case NextAction::perkMenu:
        return game.goTo(ui::SceneName::perkMenu);
    case NextAction::funPack:
        return funPackCompleted::rewardAdCompleted(game);
    case NextAction::rewardVideo:
        return rewardVideo::rewardAdCompleted(game);
    }
}

} // namespace roamly::ads
