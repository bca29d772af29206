/*
 * Shows the hint balance and hands the free-hint button's progress to `follow`, which either
 * starts the reward video or pays out the hint. The offer runs a status timer, and both ways out
 * of the panel cancel it before the panel goes.
 */
#include "screens/storePanelModule.h"

#include "ads/adShowModule.h"
#include "screens/magazine/inflightPanelModule.h"
#include "ui/buttons.h"
#include "ui/game.h"

namespace roamly::screens {

using ads::rewardVideo::Phase;

StorePanel::StorePanel(Group& parent, Game& game, const GameData& gameData)
    : SlidingPanel(parent, game, fullPanelArt)
{
    addImage(*this, "gfx/panels/storePanelLabel.png", {263, 105}, {-95, -426});
    addImage(*this, "gfx/panels/storePanelGraphics.png", {460, 960});
    balance_ =
        &addText(*this, "", {97, -390}, ui::regular(30, ui::colors::black, 100, Align::left));
    showBalance();

    // `freeHint_` is still null here and is set below, before the player can press the button.
    ui::addCloseButton(*this, [this] {
        freeHint_->cancelPlayButtonStatusTimer();
        close();
    });
    addMagazineRow();
    freeHint_ = &ads::rewardVideo::newButton(
        *this, game, [this](Phase phase) { follow(phase); }, gameData);
    open();
}

void StorePanel::addMagazineRow()
{
    // Limited to one run, so that a second tap during the slide cannot open a second magazine.
    Button& row =
        ui::addButton(*this, {ui::menuButtonArt(5), {400, 70}, {0, 315}}, ui::once([this] {
            freeHint_->cancelPlayButtonStatusTimer();
            slideOut().thenRemove();
            game_.foreground().add<InflightPanel>(game_);
        }));
    addImage(row, "gfx/btn/storeInflightMagazine.png", {301, 34}, {4, 0});
}

// The end of the offer's `ended` phase brings the video. Any other phase reported here grants one
// hint, and the balance is redrawn to include it.
void StorePanel::follow(Phase phase)
{
    if (phase == Phase::ended) {
        ads::showAd(game_, ads::AdKind::rewardVideo);
        return;
    }
    game_.hints.grant(1);
    showBalance();
}

void StorePanel::showBalance()
{
    balance_->setText(std::to_string(game_.hints.get()));
}

} // namespace roamly::screens
