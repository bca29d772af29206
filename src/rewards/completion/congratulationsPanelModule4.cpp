/*
 * Sums up a solved bonus puzzle with its tier badge, perk name and times, then leaves for the perk
 * menu five seconds after the show starts. The constructor stores the tier in the game's variables
 * and settles whether an interstitial is due; goOnward acts on that choice later.
 */
#include "rewards/completion/congratulationsPanelModule4.h"

#include "rewards/artwork.h"
#include "ui/game.h"

namespace roamly::rewards {
namespace {

constexpr int puzzlesPerInterstitial = 3;

} // namespace

BonusPanel::BonusPanel(Group& parent, Game& game, const SolveTimes& times, const GameData& gameData)
    : BestTimePanel(parent, game, gameData)
{
    const int puzzle = game.variables.puzzleFileNumberGlobal;
    const int tier = game.journey.determineTierNumber(puzzle);
    game.variables.tierNumberGlobal = tier;
    // Puzzles 3, 6 and 9 bring an ad, 4 and 5 do not.
    isInterstitialDue_ = !game.variables.noAdsGlobal && puzzle % puzzlesPerInterstitial == 0;

    addSheet(4);
    addImage(*this, tierBadgeArt(tier), {390, 180}, {0, 190});
    addText(*this, game.journey.perkNameOf(puzzle), {0, 338}, ui::bold(40, ui::colors::paper, 450));
    addTimes(times, {-122, -191}, -2);
}

void BonusPanel::runShow()
{
    game_.play(ui::Sound::taDaSound);
    popTimes();
    after(5000ms, [this] { goOnward(); });
}

void BonusPanel::goOnward()
{
    if (isInterstitialDue_)
        leaveThroughAd(ads::NextAction::perkMenu, ui::SceneName::perkMenu, ui::Click::onPress);
    else
        game_.goTo(ui::SceneName::perkMenu);
}

} // namespace roamly::rewards
