/*
 * Shows the launch screen for a fixed time, then goes to the home screen. The constructor picks a
 * souvenir from the saved record, lays the pieces from back to front using layout_, and sets every
 * timer; nothing waits for a download. The maker's logo goes on last, so it covers the rest until
 * it fades.
 */
#include "screens/launch/loadingScene.h"

#include "ads/downloadDailyGameModule.h"
#include "rewards/artwork.h"
#include "screens/home/dailyRules.h"
#include "screens/launch/launchLayout.h"
#include "screens/launch/souvenir.h"
#include "screens/supportMail.h"
#include "screens/supportTools.h"
#include "ui/backdrop.h"
#include "ui/touchBlocker.h"

namespace roamly::screens {
namespace {

constexpr Milliseconds dailyCheckAt = 1000ms;
// These times form one sequence, counted from the building of the scene. The logo starts to fade
// at 2800 ms and is gone at 3200, the plane leaves at 3250 and lands at 3250 + 4750 = 8000, and
// the scene ends at 8100. A longer flight needs a later leaveAt, or the scene ends with the plane
// in the air.
constexpr Milliseconds logoFadesAt = 2800ms;
constexpr Milliseconds logoFadeTime = 400ms;
constexpr Milliseconds takeOffAt = 3250ms;
constexpr Milliseconds flightTime = 4750ms;
constexpr Milliseconds leaveAt = 8100ms;

/// The two ends of the route line, from the centre of the pass.
constexpr Point departureFromPass{-210, 95};
constexpr Point arrivalFromPass{210, 95};
constexpr Point noticeCentre{0, 330};

constexpr int tapsForMail = 4;
constexpr int tapsForRebuild = 10;

} // namespace

LoadingScene::LoadingScene(Group& parent, Game& game)
    : Scene(parent), game_(game), gameData_(game.records.load()),
      layout_(launchLayout(stage().visibleArea()))
{
    const Souvenir souvenir = chooseSouvenir(gameData_, game.journey.routes(), game.random);
    addImage(*this, ui::backdropArt(game), ui::contentSize);
    addImage(*this, "gfx/panels/halfPanel.png", passSize, layout_.passCentre);
    addPostcard(souvenir.city);
    addPanel(souvenir.country);
    addFlight();
    addMakersLogo();

    after(dailyCheckAt, [this] { checkDateDownloadDaily(); });
    after(leaveAt,
          [this] { game_.goTo(ui::SceneName::startScene, engine::defaultTransitionTime); });
}

void LoadingScene::addPostcard(const std::string& city)
{
    addImage(*this, rewards::postcardShadowArt, rewards::postcardShadowShape * layout_.shadowWidth,
             layout_.postcardCentre);
    addImage(*this, rewards::postcardArt(city), rewards::postcardShape * layout_.shadowWidth,
             layout_.postcardCentre);
}

void LoadingScene::addPanel(const std::string& country)
{
    const Point passCentre = layout_.passCentre;
    Image& panel = addImage(*this, "gfx/panels/loadingPanelGraphics.png", {456, 600}, passCentre);
    // Uses the record as it was loaded at launch, which this scene never changes.
    onRepeatedTaps(panel, tapsForMail, [this] { composeSupportMail(game_, gameData_); });

    Image& coin =
        addImage(*this, rewards::coinArt(country), {140, 140}, passCentre + Point{140, -40});
    onRepeatedTaps(coin, tapsForRebuild, [this] { quitAndRebuild(game_); });
}

void LoadingScene::addFlight()
{
    // Both ends are measured from the pass, so the route moves with it when a short screen pushes
    // the pass up. The line is 420 long on every screen.
    const Point departure = layout_.passCentre + departureFromPass;
    const Point arrival = layout_.passCentre + arrivalFromPass;
    addLine(*this, departure, arrival, 5, ui::colors::red);
    for (const Point marker : {departure, arrival})
        addImage(*this, "gfx/misc/destinationBullsEye.png", {24, 24}, marker);
    addImage(*this, "gfx/misc/loadingNotReady.png", {150, 50}, departure + Point{65, 55});
    addImage(*this, "gfx/misc/loadingReady.png", {150, 50}, arrival + Point{-65, 55});

    Image& plane = addImage(*this, "gfx/misc/newPlane.png", {64, 64}, departure);
    plane.rotation = -90;
    plane.animate(flightTime).delayed(takeOffAt).moveTo(arrival);
}

void LoadingScene::addMakersLogo()
{
    auto& cover = add<Group>();
    ui::addBlockingImage(cover, "gfx/bkg/pelloryGamesLogo.png");
    // Lays a strip 360 wide and 48 thick in the paper colour over the logo's picture, as a ground
    // for the words.
    addLine(cover, noticeCentre - Point{180, 0}, noticeCentre + Point{180, 0}, 48,
            ui::colors::paper);
    addText(cover, "Word games for curious travelers", noticeCentre, ui::bold(21));
    // Fading the group takes picture, strip and words together, and removing it afterwards
    // uncovers the panel and the coin for taps.
    cover.animate(logoFadeTime).delayed(logoFadesAt).fadeTo(0).thenRemove();
}

void LoadingScene::checkDateDownloadDaily()
{
    // Reads the record again instead of using gameData_, and skips the request when both puzzles
    // are played. The phases are ignored because there are no badges here; the home screen makes
    // its own request and follows that one.
    if (isEitherUnplayed(game_.records.load().settings, game_.today()))
        ads::downloadDailyGame(
            game_, *this, [](ads::DownloadPhase) {}, /*force=*/true);
}

} // namespace roamly::screens
