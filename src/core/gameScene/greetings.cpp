/*
 * Turns the visit into a plain Opening, has one alert chosen from it, and puts that alert and the
 * Fun Pack's hint on the screen. greetPlayer drives it: it chooses the alert, grants and announces
 * the hint, and shows the alert last. The alerts with a panel stop play through Interruptions,
 * while the plane banner pauses the clock itself and resumes it through a callback. Callbacks
 * outlive these functions, so they hold copies of the screen, but only a reference to
 * Interruptions.
 */
#include "core/gameScene/greetings.h"

#include "core/gameScene/alertChain.h"
#include "core/gameScene/planeBanner.h"
#include "core/hintModule.h"
#include "rewards/notices/alertsModule.h"
#include "rewards/tickets/midFlightRewardModule.h"
#include "ui/game.h"
#include "ui/slidingPanel.h"
#include "ui/touchBlocker.h"

namespace roamly::core {
namespace {

/// Of the count on the hint button, from the middle of the top bar.
constexpr Point hintCountPlace{-35, 27};
constexpr Milliseconds noticeSlideTime = 600ms;

// Integer division settles the middle: a pack of 15 has it at 16 / 2 = 8, and a pack of 10 at 11 /
// 2 = 5, the earlier of its two central puzzles.
bool isMiddleLeg(const state::Journey& journey, int puzzle)
{
    const int route = journey.determinePuzzlePack(puzzle);
    return journey.determinePuzzleDistanceNumber(puzzle, route) ==
           (journey.route(route).puzzlesInPack + 1) / 2;
}

// A video is due only once the clock has passed nextVideo, not at that very moment.
Opening describeOpening(const Visit& visit)
{
    const Game& game = visit.game;
    const state::GameSettings& settings = visit.gameData.settings;
    return {
        .kind = visit.id.kind,
        .number = visit.number,
        .isFirstOpening = visit.isFirstOpening,
        .isMiddleLeg = isMiddleLeg(game.journey, visit.number),
        .isAdBreak = game.variables.noAdsGlobal,
        .hintBalance = game.hints.get(),
        .isVideoDue = game.now() > settings.nextVideo,
        .hasReviewedGame = settings.rateAppButtonPressed,
    };
}

// The date goes into the visit's settings as well as the backup. greetPlayer compares the
// settings' date with today, so without it each opening on the same day would grant another hint.
void grantFunPackHint(Visit& visit)
{
    Game& game = visit.game;
    game.hints.grant(1);
    visit.gameData.settings.lastSponsoredHint = visit.today;
    visit.save();
    game.records.updateBackup(
        [&](state::BackupData& backup) { backup.lastSponsoredHint = visit.today; });
}

/// The count on the hint button catches up only when the player has seen this.
void showFunPackHintNotice(const PuzzleScreen& screen)
{
    Group& scene = screen.layers.scene;
    auto& notice = scene.add<ui::SlidingPanel>(screen.game);
    addImage(notice, "gfx/panels/oneHintAddedPanel.png", {516, 123}, {0, 463});
    notice.slideIn(noticeSlideTime).delayed(100ms);

    // The area covers the whole content, so a tap anywhere dismisses the notice. It removes itself
    // afterwards, or it would go on catching touches meant for the puzzle.
    addHitArea(scene, ui::contentSize).onTouch([screen, &notice](const Touch& touch) {
        if (!touch.isOver())
            return ui::preventRuntimeError(touch);
        Game& game = screen.game;
        starEmitter(screen.layers.scene, game, screen.layers.topBar.position + hintCountPlace, 50);
        game.play(ui::Sound::fairyChimes);
        // The balance is read when the delay ends, not at the tap, so the label shows what the
        // player holds by then.
        screen.layers.scene.after(
            1000ms, [screen] { screen.hintButton.showBalance(screen.game.hints.get()); });
        notice.slideOut(noticeSlideTime).thenRemove();
        touch.target->remove();
        return true;
    });
}

void showAlert(StartUpAlert alert, const PuzzleScreen& screen, Interruptions& interruptions)
{
    using enum StartUpAlert::Kind;
    Game& game = screen.game;
    const auto showTip = [&](rewards::Tip tip) {
        interruptions.pauseForPanel().add<rewards::TipPanel>(game, tip);
    };
    switch (alert.kind) {
    case planeBanner:
        screen.clock.pause();
        // The banner has its own layer and does not lower the pause overlay, so no tap on the
        // overlay will restart the clock. The first callback has to do that.
        screen.layers.banner.add<PlaneBanner>(
            game, alert.banner, [screen] { screen.clock.resume(); },
            [&interruptions] { interruptions.openStore(); });
        break;
    case midFlightReward:
        interruptions.pauseForPanel(100ms).add<rewards::MidFlightReward>(game,
                                                                         screen.visit.gameData);
        break;
    case didYouKnow:
        showTip(rewards::Tip::didYouKnowPanel);
        break;
    case rateTheApp:
        interruptions.pauseForPanel().add<rewards::RateTheAppPanel>(game, screen.visit.gameData);
        break;
    case puzzleOneHundred:
        showTip(rewards::Tip::puzzleOneHundredPanel);
        break;
    case adjustBackground:
        showTip(rewards::Tip::adjustBackgroundPanel);
        break;
    }
}

} // namespace

void greetPlayer(const PuzzleScreen& screen, Interruptions& interruptions)
{
    Visit& visit = screen.visit;
    // Chosen first, since the hint below must not count towards the balance.
    const auto alert = chooseStartUpAlert(describeOpening(visit));

    // The hint and the alert do not exclude each other: one opening can bring both.
    if (visit.id.kind == PuzzleKind::sponsored &&
        visit.gameData.settings.lastSponsoredHint != visit.today) {
        grantFunPackHint(visit);
        showFunPackHintNotice(screen);
    }
    if (alert)
        showAlert(*alert, screen, interruptions);
}

} // namespace roamly::core
