/*
 * Creates the `Game` and prepares it step by step before the first scene is entered. The steps
 * pass their findings on through `game.variables` and the prepared record, so their order counts:
 * the device's country shapes the defaults for a new record, and the record's settings then decide
 * about sound, ads and analytics.
 */
#include "core/startUp.h"

#include "ads/adAvailabilityModule.h"
#include "ads/specialAlertModule.h"
#include "core/sceneCatalog.h"

#include <fmt/core.h>

namespace roamly::core {
namespace {

using state::Store;

void readDevice(Game& game)
{
    state::SceneVariables& variables = game.variables;
    variables.appStoreGlobal = game.build.store;
    variables.formFactorGlobal = state::formFactorOf(game.stage().visibleArea().size());

    const std::string country = game.platform.native.systemInfo().country;
    variables.gdprCountryGlobal = state::isConsentRegion(country);
    game.trace(
        fmt::format("Country '{}', consent region: {}", country, variables.gdprCountryGlobal));
}

state::PreparedRecord prepareRecord(Game& game)
{
    const int month = game.localTime().month;
    const Theme season = state::seasonTheme(month);
    game.print(fmt::format("monthNumber = {}", month));
    game.print(fmt::format("backgroundNumber = {}", numberOf(season)));

    // Consent is given by default only outside the consent region, so `readDevice` must have run
    // before this.
    const state::NewRecordDefaults defaults{
        .today = game.today(), .consent = !game.variables.gdprCountryGlobal, .theme = season};
    return game.records.prepare(defaults, game.journey, game.hints, game.platform.console);
}

void applySettings(Game& game, const state::GameSettings& settings)
{
    ui::switchSound(game.platform.audio, settings.soundOn);

    state::SceneVariables& variables = game.variables;
    // `adBreak` is a moment in time: ads are off as long as it lies ahead.
    variables.noAdsGlobal = settings.adBreak > game.now();
    variables.backgroundGlobal = settings.backgroundNumber;
    variables.backgroundParticlesGlobal = settings.backgroundParticles;
    // True only inside the consent region and only until the consent panel has been viewed.
    variables.obatinConsentGlobal = variables.gdprCountryGlobal && !settings.consentPanelViewed;

    game.trace(
        fmt::format("Total number of puzzles completed: {}", settings.numberOfPuzzlesCompleted));
    game.trace(
        fmt::format("Total number of seconds spent playing: {}", settings.timeSpentSolvingPuzzles));
}

void startAnalytics(Game& game, const state::GameSettings& settings)
{
    const state::BuildSettings& build = game.build;
    // Needs both a store build and the player's consent; if either is missing, neither analytics
    // nor attribution starts.
    game.variables.useFlurryGlobal = build.store != Store::none && settings.googleConsent;
    if (!game.variables.useFlurryGlobal)
        return;

    platform::Analytics& analytics = game.platform.analytics;
    analytics.start(build.analyticsApiKey());
    // Builds for other stores get analytics without attribution.
    if (build.store == Store::apple || build.store == Store::google)
        analytics.startAttribution(build.appId(), build.analyticsKeys.attributionDeveloperKey);
}

ui::SceneName firstScene(Store store, bool isBrandNewPlayer)
{
    // Tested first, so a new player gets the tutorial whatever the store. Otherwise a build
    // without a store skips the loading scene.
    if (isBrandNewPlayer)
        return ui::SceneName::tutorialScene;
    return store == Store::none ? ui::SceneName::startScene : ui::SceneName::loadingScene;
}

} // namespace

std::unique_ptr<Game> startUp(const platform::Platform& platform, state::BuildSettings build,
                              std::uint64_t seed)
{
    // `build` is moved from here, so later steps read `game->build` instead.
    auto game = std::make_unique<Game>(platform, std::move(build), seed, addScene);
    readDevice(*game);
    game->module<ads::AdRecord>().createArray();
    ads::downloadAdOrder(*game);
    ui::setUpAudio(platform.audio);

    // Both calls below read this record's settings, so it has to be prepared first.
    const state::PreparedRecord record = prepareRecord(*game);
    applySettings(*game, record.gameData.settings);
    startAnalytics(*game, record.gameData.settings);

    game->print("******** Main completed, changing scenes");
    game->goTo(firstScene(game->build.store, record.isBrandNewPlayer));
    game->stage().settle();
    return game;
}

} // namespace roamly::core
