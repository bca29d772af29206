/*
 * Fetches the ad order for the current store and shows the page of a new version. The answer to
 * the download is sorted into three cases: an error page changes nothing, a usable document goes
 * to merge(), and a failed connection with no earlier document switches on one fallback network.
 * An order that parses is put into the ad record before the ads are updated from it.
 */
#include "ads/specialAlertModule.h"

#include "ads/adAvailabilityModule.h"
#include "ads/adOrderDocument.h"
#include "ads/adUpdaterModule.h"
#include "ui/backdrop.h"
#include "ui/buttons.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::ads {
namespace {

using state::Store;

constexpr Milliseconds dismissTime = 500ms;

// The result becomes part of the file name: Apple gives adProvidersApple2021.json.
std::string_view adOrderEdition(Store store)
{
    // There is no default label, so compilers that check switches can point out a store added
    // later.
    switch (store) {
    case Store::apple:
        return "Apple2021";
    case Store::google:
        return "Google2021";
    case Store::amazon:
        return "Amazon2022";
    case Store::none:
        break;
    }
    return "None";
}

void merge(Game& game, std::string_view document)
{
    const auto order = parseAdOrder(document);
    // A refused document leaves the order in the record as it was.
    if (!order) {
        game.trace("The ad order does not count: " + order.refusal());
        return;
    }
    game.module<AdRecord>().update([&](AdData& data) { data.order = *order; });
    // Also set when the connection failed and the document dates from an earlier run, since that
    // goes through here too.
    game.variables.downloadedSuccessfulGlobal = true;
    updateAds(game);
}

void switchOnFallbackNetwork(Game& game)
{
    const Store store = game.variables.appStoreGlobal;
    // Amazon and builds without a store get chartboost.
    const char* network = store == Store::apple || store == Store::google ? "admob" : "chartboost";
    game.trace(fmt::format("There is no ad order. Switching on {}.", network));
    // Sets one entry and leaves the rest of the order alone.
    game.module<AdRecord>().update([=](AdData& data) { data.order.adProviders[network] = true; });
}

void takeAdOrder(Game& game, const engine::DownloadResult& result)
{
    // Here the server did answer, only not with an order. This is tested before the file is read,
    // so that nothing from such an answer is merged.
    if (!result.isError && !result.succeeded()) {
        game.trace("The server answered with an error page instead of the ad order.");
        return;
    }
    const std::string document = game.platform.files.read(adOrderFile()).value_or("");
    // After a failed connection, an opening brace shows that the file holds an earlier order,
    // which then serves again.
    if (result.isError && !document.starts_with('{'))
        switchOnFallbackNetwork(game);
    else
        merge(game, document);
}

} // namespace

void downloadAdOrder(Game& game)
{
    const std::string path = fmt::format("/roamly/adproviders/adProviders{}.json",
                                         adOrderEdition(game.variables.appStoreGlobal));
    engine::Stage& stage = game.stage();
    stage.download(stage.overlay(), game.build.serverUrl(path), adOrderFile(),
                   [&game](const engine::DownloadResult& result) { takeAdOrder(game, result); });
}

Group& newVersionAlert(Group& parent, Game& game, int version)
{
    Group& alert = parent.add<Group>();
    const std::string art = fmt::format("gfx/panels/versionAlert{}.png", version);
    // A version without a picture is no error: the caller still gets a group, with nothing in it
    // to tap.
    if (!game.platform.files.exists(art))
        return alert;

    addImage(alert, ui::backdropArt(game), ui::contentSize);
    auto& page = alert.add<engine::Pressable>();
    addImage(page, art, ui::contentSize);
    ui::actAsButton(page,
                    ui::once([&alert] { alert.animate(dismissTime).fadeTo(0).thenRemove(); }));
    return alert;
}

} // namespace roamly::ads
