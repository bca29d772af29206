#include "rewards/completion/finalPanelModule.h"

#include "ads/adModuleOurs.h"
#include "ui/buttons.h"
#include "ui/effects.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::rewards {
namespace {

using ui::SceneName;
using ui::Sound;

constexpr const char* siblingApp = "qngl";

constexpr Point cardCentre{0, -235};
constexpr Point textCentre{0, -190};
constexpr Point coverCentre{0, 200};
constexpr Point offerCentre{0, 94};
constexpr double bannerRestY = -433;
constexpr double firstMenuY = 186;
constexpr double menuPitch = 71;

ui::ButtonLook offerLook(std::string_view key, ui::Click click)
{
    return {.art = fmt::format("gfx/btn/adButton_{}.png", key),
            .size = {401, 112},
            .position = offerCentre,
            .pressedArt = fmt::format("gfx/btn/adButton_{}_Down.png", key),
            .click = click};
}

ui::ButtonLook menuLook(int row, int color, const char* label, ui::Click click)
{
    return {.art = ui::menuButtonArt(color),
            .size = {400, 70},
            .position = {0, firstMenuY + row * menuPitch},
            .label = label,
            .click = click};
}

} // namespace

FinalPanel::FinalPanel(Group& parent, Game& game) : Group(parent), game_(game)
{
    const bool hasSiblingApp = ads::checkIfAppInstalled(game, siblingApp);
    if (hasSiblingApp)
        game.trace("Glimmer is installed.");

    ui::addTouchBlocker(*this);
    addCards();
    addImage(*this, "gfx/misc/brannicCutout.png", {174, 270}, {160, -128});
    showBanner();

    auto& closing = add<Group>();
    addOffer(closing, hasSiblingApp);
    addMenu(closing);
    closing.alpha = 0;
    closing.animate(500ms).delayed(1700ms).fadeTo(1);
}

void FinalPanel::addCards()
{
    auto& cards = add<Group>();
    // The cards are narrower than what they open over, which would otherwise show all round them.
    addRect(cards, ui::contentSize, {}, {.fill = ui::colors::navy.faded(0.92)});
    addImage(cards, "gfx/panels/finalPanel.png", {495, 507}, cardCentre);
    addImage(cards, "gfx/panels/finalPanelMapCover.png", {470, 349}, coverCentre);
    cards.alpha = 0;
    cards.animate(100ms).fadeTo(1);
}

void FinalPanel::showBanner()
{
    Image& banner = addImage(*this, "gfx/panels/finalPanelAwesome.png", {}, cardCentre);
    banner.alpha = 0;
    after(100ms, [this, &banner] {
        banner.animate(100ms).fadeTo(1);
        banner.animate(400ms).sizeTo({480, 85});
        banner.animate(200ms).delayed(450ms).sizeTo({454, 79});
        if (game_.variables.verboseMode)
            game_.print("Awesome!");
    });
    after(200ms, [this] {
        game_.play(Sound::taDaSound);
        game_.play(Sound::successSound, {.channel = 3});
        ui::starBurst(*this, 14, 200, cardCentre);
    });
    banner.animate(700ms).delayed(1000ms).yTo(bannerRestY).eased(easing::inOut);
}

void FinalPanel::addOffer(Group& closing, bool hasSiblingApp)
{
    const char* text =
        hasSiblingApp ? "gfx/panels/finalPanelText02.png" : "gfx/panels/finalPanelText.png";
    addImage(closing, text, {498, 368}, textCentre);

    if (hasSiblingApp)
        ui::addButton(closing, offerLook("mgs", ui::Click::onPress),
                      [this] { ads::openMerchandisePage(game_); });
    else
        ui::addButton(closing, offerLook(siblingApp, ui::Click::onRelease),
                      [this] { ads::gotoAppStore(game_, siblingApp); });
}

void FinalPanel::addMenu(Group& closing)
{
    ui::addButton(closing, menuLook(0, 2, "Daily Puzzles", ui::Click::never),
                  [this] { game_.goHome(state::CameFrom::nowhere); });
    ui::addButton(closing, menuLook(1, 3, "Bonus Puzzles", ui::Click::onPress),
                  [this] { game_.goTo(SceneName::tierMenu); });
    ui::addButton(closing, menuLook(2, 5, "Puzzle Packs", ui::Click::onPress),
                  [this] { game_.goHome(state::CameFrom::inflightMagazine); });
}

} // namespace roamly::rewards
