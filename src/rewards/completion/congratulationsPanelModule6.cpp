/*
 * Slides in a panel with three buttons, the third chosen by what earned the tier, and plays the
 * badge's show once the slide has ended. For a regular puzzle, addThirdButton settles beforehand
 * whether an ad is due and whether the journey is over, and continueOnward acts on both when the
 * button is pressed.
 */
#include "rewards/completion/congratulationsPanelModule6.h"

#include "ads/adShowModule.h"
#include "rewards/artwork.h"
#include "rewards/completion/completionPanel.h"
#include "rewards/completion/finalPanelModule.h"
#include "rewards/leg.h"
#include "rewards/socialShareModule.h"
#include "ui/buttons.h"
#include "ui/effects.h"
#include "ui/game.h"

#include <utility>

namespace roamly::rewards {
namespace {

using ui::SceneName;
using ui::Sound;

constexpr Point badgeCentre{0, -56};
constexpr Size buttonSize{407, 84};
constexpr double firstButtonY = 178;
constexpr double buttonPitch = 88;

} // namespace

NewTierPanel::NewTierPanel(Group& parent, Game& game, int tier, const GameData& gameData,
                           PuzzleKind earnedBy)
    : SlidingPanel(parent, game, congratulationsArt(game, 6))
{
    addRowButton(0, "gfx/btn/statusShareButton.png",
                 [this, tier] { shareFrequentFlyer(*this, game_, tier); });
    addRowButton(1, "gfx/btn/checkBonusButton.png", [this] { game_.goTo(SceneName::tierMenu); });
    addThirdButton(earnedBy, gameData.maxPuzzles);

    auto& show = add<Group>(badgeCentre);
    slideIn().then([this, &show, tier] { showBadge(show, tier); });
}

Button& NewTierPanel::addRowButton(int row, const std::string& art, Action action)
{
    // Row 0 stands at y 178 and row 2 at 178 + 2 * 88 = 354.
    return ui::addButton(*this, {art, buttonSize, {0, firstButtonY + row * buttonPitch}},
                         std::move(action));
}

void NewTierPanel::addThirdButton(PuzzleKind earnedBy, int maxPuzzles)
{
    if (earnedBy == PuzzleKind::regular) {
        // The number already points at the next puzzle, so the solved one is one lower: 13 here
        // means that 12 was solved. Both the ad and the end of the journey are judged by the
        // solved puzzle.
        const int solved = game_.variables.puzzleFileNumberGlobal - 1;
        isInterstitialDue_ = isInterstitialDue(solved, game_.variables.noAdsGlobal);
        onward_ = &addRowButton(2, "gfx/btn/continueOnwardButton.png",
                                [this, isLast = solved >= maxPuzzles] { continueOnward(isLast); });
    } else if (earnedBy == PuzzleKind::daily) {
        addRowButton(2, "gfx/btn/returnDailyPuzzleButton.png", [this] { close(); });
    } else {
        addRowButton(2, "gfx/btn/pickAnotherPuzzleButton.png", [this] {
            game_.goTo(SceneName::startScene);
            game_.variables.cameFromResumeGlobal = false;
        });
    }
}

void NewTierPanel::continueOnward(bool isJourneyOver)
{
    // Only the regular branch of addThirdButton sets onward_, and only its button leads here.
    // Disabling it at once keeps a second tap from opening another final panel or changing the
    // scene twice.
    onward_->isEnabled = false;
    if (isJourneyOver) {
        after(100ms, [this] { add<FinalPanel>(game_); });
    } else if (std::exchange(isInterstitialDue_, false)) {
        // Should the ad never hand back, the button leads past it.
        after(2000ms, [this] { onward_->isEnabled = true; });
        // The exchange above has cleared the flag, so a press after the button comes back goes to
        // the reset scene instead of asking for a second ad.
        ads::showAd(game_, ads::AdKind::levelCompleted, ads::NextAction::newLevel);
    } else {
        game_.goTo(SceneName::reset);
    }
}

void NewTierPanel::showBadge(Group& show, int tier)
{
    Image& badge = addImage(show, tierBadgeArt(tier), {});
    ui::swell(badge, {.peakSize = {423, 206}, .restSize = {403, 186}, .delay = 100ms})
        .then([&badge] { badge.toFront(); });
    // This sound comes after the step below, which starts 100 ms earlier.
    after(700ms, [this] { game_.play(Sound::successSound); });

    after(600ms, [this, &show] {
        game_.play(Sound::taDaSound);
        ui::starBurst(show, 14, 200, {});

        ui::fadeIn(addImage(show, "gfx/panels/blueCircle.png", {282, 282}), 400ms);
        ui::swell(addImage(show, "gfx/misc/ringOfStars.png", {}),
                  {.peakSize = {233, 230}, .restSize = {213, 210}});
    });
}

} // namespace roamly::rewards
