/*
 * Builds a house ad in two layers: a touch blocker and tap zone that work at once, and a picture
 * that fades in with a countdown and a close button in one corner. Tapping the zone opens the
 * product's page but leaves the ad up. Only the close button removes it and carries out the next
 * action.
 */
#include "ads/houseAd.h"

#include "ads/adModuleOurs.h"
#include "ui/buttons.h"
#include "ui/effects.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::ads {
namespace {

constexpr Size adSize{510, 904};
// Raising this calls for another numbered picture for every product key.
constexpr int designsPerProduct = 2;
constexpr Size tapZoneSize{430, 310};
// The zone covers y from 123 to 433, well clear of the close button around y -414.
constexpr Point tapZoneCentre{0, 278};
constexpr Point corner{217, -414};

constexpr int secondsToWatch = 5;
constexpr Milliseconds fadeInTime = 300ms;
constexpr Milliseconds closeButtonFadeTime = 200ms;

} // namespace

// The key is copied into a string, since taps read it long after the caller's view may have ended.
HouseAd::HouseAd(Group& parent, Game& game, std::string_view key, NextAction nextAction)
    : Group(parent), game_(game), key_(key), nextAction_(nextAction)
{
    // These two stand outside the fade, so that they take touches from the first moment.
    ui::addTouchBlocker(*this);
    addTapZone();

    Group& picture = add<Group>();
    addRect(picture, ui::contentSize, {}, {.fill = ui::colors::black}).alpha = 0.9;
    const int design = game.random.between(1, designsPerProduct);
    addImage(picture, fmt::format("gfx/ads/{}_interstitial_{}.jpg", key, design), adSize);
    addCountdown(picture);
    addCloseButton(picture);

    ui::fadeIn(picture, fadeInTime);
}

void HouseAd::addTapZone()
{
    auto& zone = add<engine::Pressable>(tapZoneCentre);
    addHitArea(zone, tapZoneSize);
    ui::actAsButton(zone, [this] {
        game_.logEvent("adClicked_" + key_);
        // The mug shop has a merchandise page; every other key is taken for an app in the store.
        if (key_ == mugShop)
            openMerchandisePage(game_);
        else
            gotoAppStore(game_, key_);
    });
}

void HouseAd::addCountdown(Group& picture)
{
    addCircle(picture, corner, 11, ui::colors::black).alpha = 0.5;
    Text& count =
        addText(picture, std::to_string(secondsToWatch), corner, ui::bold(15, ui::colors::white));

    // The first second is counted from the end of the fade.
    for (int second = 1; second < secondsToWatch; ++second)
        count.after(fadeInTime + second * 1s,
                    [&count, second] { count.setText(std::to_string(secondsToWatch - second)); });
    // The text reads 5 at first, 4 at 1300 ms and 1 at 4300 ms, and goes at 5300 ms.
    count.after(fadeInTime + secondsToWatch * 1s, [&count] { count.remove(); });
}

void HouseAd::addCloseButton(Group& picture)
{
    constexpr const char* art = "gfx/btn/closeButton2.png";
    Button& button = ui::addButton(
        picture, {.art = art, .size = {60, 60}, .position = corner, .pressedArt = art},
        [this] { closeHouseAd(); });
    // Counted from the start of the picture's fade, not its end: the button begins to appear at
    // 5000 ms and is complete at 5200 ms.
    ui::fadeIn(button, closeButtonFadeTime).delayed(secondsToWatch * 1s);
}

void HouseAd::closeHouseAd()
{
    // The ad goes first, so that whatever the next action opens does not share the screen with it.
    remove();
    carryOut(game_, nextAction_);
}

} // namespace roamly::ads
