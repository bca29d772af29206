/*
 * Shows the maker's own ads and opens the pages they lead to. Playing one picks a game at random
 * among those not found on the device, falls back to the merchandise when there is none, logs the
 * key and replaces the house ad that was up before. The installation check and the store page both
 * look the key up in the build's sibling apps, so a new candidate needs an entry there.
 */
#include "ads/adModuleOurs.h"

#include "ads/adAvailabilityModule.h"
#include "ads/adOrderDocument.h"
#include "ads/houseAd.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::ads {
namespace {

using state::SiblingApp;
using state::Store;

constexpr std::array<std::string_view, 5> houseAdCandidates{"qngl", "skg", "snk", "brmx", "brm"};

const SiblingApp& siblingApp(const Game& game, std::string_view key)
{
    return game.build.siblingApps.at(std::string(key));
}

void copyHideGlimmer(Game& game)
{
    const auto document = game.platform.files.read(adOrderFile());
    // Without a usable value in the document, the record keeps the one it has.
    if (const auto value = hideGlimmerOf(document.value_or("")))
        game.module<AdRecord>().update([&](AdData& data) { data.hideGlimmer = value; });
}

/// The house ad that is up, if any.
struct Showing {
    explicit Showing(Game& /*game*/) {}

    // Kept between calls so that the next `playAd` can take this ad down.
    Ref<HouseAd> ad;
};

} // namespace

std::optional<std::string_view> decideWhichAdToPlay(Game& game)
{
    if (game.variables.appStoreGlobal == Store::none)
        copyHideGlimmer(game);

    std::vector<std::string_view> missing;
    // With `Store::none` the check is false for each key, so all five are candidates and the
    // fallback to the merchandise is not reached.
    for (const std::string_view key : houseAdCandidates) {
        if (!checkIfAppInstalled(game, key))
            missing.push_back(key);
    }
    return missing.empty() ? std::nullopt : std::optional(game.random.pick(missing));
}

bool checkIfAppInstalled(const Game& game, std::string_view key)
{
    const Store store = game.variables.appStoreGlobal;
    if (store == Store::none)
        return false;
    const SiblingApp& app = siblingApp(game, key);
    return game.platform.native.isAppInstalled(
        store == Store::apple ? fmt::format("{}://", app.urlScheme) : app.idIn(store));
}

void gotoAppStore(Game& game, std::string_view key)
{
    const SiblingApp& app = siblingApp(game, key);
    const platform::StorePage page{
        .appId = app.idIn(game.variables.appStoreGlobal),
        .webAddress = fmt::format("{}/more/{}", game.build.webAddress, app.urlScheme),
    };
    if (!game.platform.native.showStorePage(page))
        game.showAlert({"Unable to Connect", "The app store could not be reached at this time. "
                                             "Please check your internet connection and try again "
                                             "later."});
}

void openMerchandisePage(Game& game)
{
    game.platform.native.openUrl(game.build.merchandiseAddress);
}

ui::ButtonLook adButtonLook(std::string_view key, Size size, Point position, ui::Click click)
{
    return {.art = fmt::format("gfx/btn/adButton_{}.png", key),
            .size = size,
            .position = position,
            .pressedArt = fmt::format("gfx/btn/adButton_{}_Down.png", key),
            .click = click};
}

void playAd(Game& game, NextAction nextAction)
{
    const std::string_view key = decideWhichAdToPlay(game).value_or(mugShop);
    game.logEvent(fmt::format("adShown_{}", key));

    Ref<HouseAd>& ad = game.module<Showing>().ad;
    // The old ad has to go before its reference is overwritten, or it could no longer be reached
    // from here.
    ad.remove();
    ad = game.stage().overlay().add<HouseAd>(game, key, nextAction);
}

} // namespace roamly::ads
