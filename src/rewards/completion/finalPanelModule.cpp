/*
 * Builds the panel that closes the journey and runs its whole show from the constructor. One check
 * for the sibling app picks both the closing text and the offer, so the two agree. The card and
 * the pictures come first, while the banner grows and climbs; the text and the buttons wait until
 * it has arrived. There is no close button: the offer opens the merchandise page or the app store,
 * and the menu leaves through the game's navigation.
 */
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

// One key serves the installed check, the offer's art and the store page, so a change here reaches
// all three.
constexpr const char* siblingApp = "qngl";

constexpr Point cardCentre{0, -235};
constexpr Point textCentre{0, -190};
constexpr Point coverCentre{0, 200};
constexpr Point offerCentre{0, 94};
constexpr double bannerRestY = -433;
constexpr double firstMenuY = 186;
constexpr double menuPitch = 71;
constexpr Milliseconds cardFadeTime = 100ms;

ui::ButtonLook offerLook(std::string_view key, ui::Click click)
{
    return ads::adButtonLook(key, {401, 112}, offerCentre, click);
}

// Rows count from 0 and run down the panel, with centres at 186, 257 and 328. At 70 high, the
// buttons stand one unit apart.
ui::ButtonLook menuLook(int row, int color, const char* label, ui::Click click)
{
    return {.art = ui::menuButtonArt(color),
            .size = {400, 70},
            .position = {0, firstMenuY + row * menuPitch},
            .label = label,
            .click = click};
}

// The wait matches showBanner(), whose climb starts at 1000ms and takes 700ms. Change one alone
// and the text and buttons no longer appear as the banner comes to rest.
void fadeInLast(Object& object)
{
    ui::fadeIn(object, 500ms).delayed(1700ms);
}

} // namespace

FinalPanel::FinalPanel(Group& parent, Game& game) : Group(parent), game_(game)
{
    const bool hasSiblingApp = ads::checkIfAppInstalled(game, siblingApp);
    if (hasSiblingApp)
        game.trace("Glimmer is installed.");

    ui::addTouchBlocker(*this);
    addCard();
    addImage(*this, "gfx/misc/brannicCutout.png", {174, 270}, {160, -128});
    showBanner();
    addClosingText(hasSiblingApp);
    ui::fadeIn(addImage(*this, "gfx/panels/finalPanelMapCover.png", {470, 349}, coverCentre),
               cardFadeTime);

    auto& buttons = add<Group>();
    addOffer(buttons, hasSiblingApp);
    addMenu(buttons);
    fadeInLast(buttons);
}

void FinalPanel::addCard()
{
    auto& card = add<Group>();
    // It is narrower than what it opens over, which would otherwise show all round it.
    addRect(card, ui::contentSize, {}, {.fill = ui::colors::navy.faded(0.92)});
    addImage(card, "gfx/panels/finalPanel.png", {495, 507}, cardCentre);
    ui::fadeIn(card, cardFadeTime);
}

// The banner fades in at 100ms, grows until 500ms, shrinks to its resting size from 550ms to
// 750ms, and climbs from 1000ms to 1700ms. The second resize waits 450ms against a growth of
// 400ms, so the two do not pull at the size at once.
void FinalPanel::showBanner()
{
    Image& banner = addImage(*this, "gfx/panels/finalPanelAwesome.png", {}, cardCentre);
    ui::fadeIn(banner, 100ms).delayed(100ms);
    after(100ms, [this, &banner] {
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

void FinalPanel::addClosingText(bool hasSiblingApp)
{
    const char* art =
        hasSiblingApp ? "gfx/panels/finalPanelText02.png" : "gfx/panels/finalPanelText.png";
    fadeInLast(addImage(*this, art, {498, 368}, textCentre));
}

void FinalPanel::addOffer(Group& buttons, bool hasSiblingApp)
{
    if (hasSiblingApp)
        ui::addButton(buttons, offerLook("mgs", ui::Click::onPress),
                      [this] { ads::openMerchandisePage(game_); });
    else
        ui::addButton(buttons, offerLook(siblingApp, ui::Click::onRelease),
                      [this] { ads::gotoAppStore(game_, siblingApp); });
}

void FinalPanel::addMenu(Group& buttons)
{
    ui::addButton(buttons, menuLook(0, 2, "Daily Puzzles", ui::Click::never),
                  [this] { game_.goHome(state::CameFrom::nowhere); });
    ui::addButton(buttons, menuLook(1, 3, "Bonus Puzzles", ui::Click::onPress),
                  [this] { game_.goTo(SceneName::tierMenu); });
    ui::addButton(buttons, menuLook(2, 5, "Puzzle Packs", ui::Click::onPress),
                  [this] { game_.goHome(state::CameFrom::inflightMagazine); });
}

} // namespace roamly::rewards
