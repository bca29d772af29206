/*
 * Builds the home screen, acts on the reason the player came back to it, and sends each card
 * button to its panel, scene or puzzle. The constructor does the work of arrival in a fixed order;
 * after that, control comes in through press, from the card stack, and hear, from the system.
 * gameData_ is shared by reference with the daily games panel, whose checkDownloads reloads it for
 * both, while resumeFlight and openStore reload it themselves.
 */
#include "screens/home/startScene.h"

#include "ads/adUpdaterModule.h"
#include "ads/specialAlertModule.h"
#include "rewards/albums/coinCollectionPanelModule.h"
#include "rewards/albums/postCardPanelModule.h"
#include "rewards/albums/statsPanelModule.h"
#include "rewards/completion/finalPanelModule.h"
#include "rewards/dailyMiles/dailyMilesRewardModule.h"
#include "rewards/notices/alertsModule.h"
#include "screens/aboutBrannicPanelModule.h"
#include "screens/home/dailyGamesPanel.h"
#include "screens/home/pulsingBadge.h"
#include "screens/magazine/inflightPanelModule.h"
#include "screens/privacy/privacyPanel.h"
#include "screens/settings/settingsPanelModule.h"
#include "screens/storePanelModule.h"
#include "ui/backdrop.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>
#include <utility>

namespace roamly::screens {
namespace {

using engine::SystemEvent;
using state::CameFrom;

constexpr Milliseconds badgePeriod = 3000ms;
/// Keeps the magazine's badge out of step with the one above it.
constexpr Milliseconds secondBadgePeriod = 5300ms;

/// In the order of `CameFrom`.
constexpr std::array reasonNames{"0", "crash", "Daily", "inflightMagazine"};
/// In the order of `SystemEvent`.
constexpr std::array systemEventNames{"applicationSuspend", "applicationResume", "applicationExit"};

} // namespace

// The initializers run in the order of the members in the header. gameData_ and cards_ have to
// come before the daily games panel, which keeps a reference to the one and hangs its badges on a
// card of the other. layers_ has to be there before the body runs, since a return from the
// magazine opens a panel in it at once.
StartScene::StartScene(Group& parent, Game& game)
    : Scene(parent), game_(game), gameData_(game.records.load()),
      backdrop_(add<ui::Backdrop>(game, ui::FieldPlace::home)),
      cards_(add<CardStack>(game, [this](HomeButton button) { press(button); })),
      dailyGames_(add<DailyGamesPanel>(game, gameData_, cards_.card(Card::play))),
      crashNotice_(
          add<rewards::ParkedPanel>(game, rewards::ParkedNotice::mechanicalDifficultiesPanel)),
      layers_(addLayers())
{
    addBadges();
    actOnReturnReason();
    dailyGames_.checkDownloads();
    askForConsent();
    stage().onSystemEvent(*this, [this](SystemEvent event) { hear(event); });
    cards_.deal();
    // Has to come before announceNewVersion: it hands over the version found in the saved record,
    // which announceNewVersion then overwrites with the current one.
    offerDailyMiles();
    announceNewVersion();
}

StartScene::Layers StartScene::addLayers()
{
    // A braced list is evaluated from left to right, so the groups are added in the order written.
    // Reordering these lines would change which panel covers which; as it stands, consent lies
    // over the magazine.
    return {.endOfJourney = add<Group>(),
            .store = add<Group>(),
            .settings = add<Group>(),
            .magazine = add<Group>(),
            .consent = add<Group>(),
            .about = add<Group>()};
}

void StartScene::addBadges()
{
    Group& card = cards_.card(Card::morePuzzles);
    const bool hasNewBonus = gameData_.settings.newFFPuzzles;
    if (hasNewBonus)
        card.add<PulsingBadge>("gfx/btn/newBonusLevelsBadge.png", Point{188, -101}, badgePeriod);
    if (gameData_.settings.viewedMagazine == false) {
        // Alone, the magazine's badge takes the usual period. Beside the other badge it beats
        // every 5300 ms against 3000 ms, so from a common start the two first coincide after
        // 159000 ms.
        magazineBadge_ = card.add<PulsingBadge>("gfx/btn/morePuzzlesHereBadge.png", Point{188, -6},
                                                hasNewBonus ? secondBadgePeriod : badgePeriod);
    }
}

void StartScene::actOnReturnReason()
{
    // Takes the reason and clears it in one step, so that the next visit to this screen does not
    // act on it again.
    const CameFrom reason = std::exchange(game_.variables.cameFrom, CameFrom::nowhere);
    // The enum's value is the index, so a new CameFrom value needs its name at the same place in
    // reasonNames.
    game_.trace(fmt::format("cameFrom = {}", reasonNames[static_cast<std::size_t>(reason)]));
    switch (reason) {
    case CameFrom::nowhere:
        break;
    case CameFrom::crash:
        crashNotice_.slideIn();
        break;
    case CameFrom::daily:
        // Comes back to the panel only while at least one of the two puzzles is left to play
        // today.
        if (isEitherUnplayed(gameData_.settings, game_.today()))
            dailyGames_.open(100ms);
        break;
    case CameFrom::inflightMagazine:
        openMagazine();
        break;
    }
}

void StartScene::askForConsent()
{
    // Going to this same scene afterwards builds the screen afresh, with the player's answer
    // behind it.
    if (game_.variables.obatinConsentGlobal)
        layers_.consent.add<PrivacyPanel>(game_, [this] { game_.goTo(ui::SceneName::startScene); });
}

void StartScene::offerDailyMiles()
{
    if (gameData_.settings.lastDailyReward == game_.today())
        return;
    add<rewards::DailyMilesRewardPanel>(game_, game_.today(), gameData_.currentVersion,
                                        gameData_.bonusHint);
}

void StartScene::announceNewVersion()
{
    game_.trace(fmt::format("currentVersion = {}", state::currentVersionGlobal));
    game_.trace(fmt::format("gameData.currentVersion = {}", gameData_.currentVersion));
    if (gameData_.currentVersion == state::currentVersionGlobal)
        return;

    game_.trace("New *Version*!");
    // Changes the saved record and takes the result as this screen's copy, so the alert is not
    // raised again on the next visit.
    gameData_ = game_.records.update(
        [](GameData& saved) { saved.currentVersion = state::currentVersionGlobal; });
    ads::newVersionAlert(*this, game_, state::currentVersionGlobal);
}

void StartScene::hear(SystemEvent event)
{
    game_.trace(fmt::format("System event name and type: system {}",
                            systemEventNames[static_cast<std::size_t>(event)]));
    // The panel is put away as the game leaves the foreground or exits, so a resume finds it
    // closed and needs nothing but the trace.
    if (event != SystemEvent::resume)
        dailyGames_.putAway();
}

void StartScene::press(HomeButton button)
{
    switch (button) {
    case HomeButton::dailyPuzzles:
        dailyGames_.open();
        ads::updateAds(game_);
        // Reloads the record and the date at each press, so a home screen left standing overnight
        // asks for the new day's puzzles.
        dailyGames_.checkDownloads();
        break;
    case HomeButton::resumeFlight:
        resumeFlight();
        break;
    case HomeButton::postCards:
        add<rewards::PostCardPanel>(game_);
        break;
    case HomeButton::coinCollection:
        add<rewards::CoinCollectionPanel>(game_);
        break;
    case HomeButton::statistics:
        add<rewards::StatsPanel>(game_);
        break;
    case HomeButton::destinations:
        game_.goTo(ui::SceneName::cityMenu);
        break;
    case HomeButton::bonusPuzzles:
        game_.goTo(ui::SceneName::tierMenu);
        break;
    case HomeButton::puzzlePacks:
        openMagazine();
        after(1000ms, [this] { magazineBadge_.remove(); });
        break;
    case HomeButton::store:
        openStore();
        break;
    case HomeButton::settings:
        layers_.settings.add<SettingsPanel>(game_, [this] { backdrop_.rebuild(); });
        break;
    case HomeButton::about:
        layers_.about.add<AboutBrannicPanel>(game_);
        break;
    }
}

void StartScene::resumeFlight()
{
    // The resume puzzle and the end of the journey are judged from the saved record, not from the
    // copy loaded when the screen was built.
    gameData_ = game_.records.load();
    if (gameData_.isJourneyOver()) {
        ui::addBlockingImage(layers_.endOfJourney, ui::SlidingPanel::fullPanelArt);
        layers_.endOfJourney.add<rewards::FinalPanel>(game_);
        return;
    }
    game_.openPuzzle({PuzzleKind::regular, gameData_.resumePuzzle.puzzleFileNumber}, true);
}

void StartScene::openMagazine()
{
    layers_.magazine.add<InflightPanel>(game_);
}

void StartScene::openStore()
{
    gameData_ = game_.records.load();
    layers_.store.add<StorePanel>(game_, gameData_);
    ads::updateAds(game_);
}

} // namespace roamly::screens
