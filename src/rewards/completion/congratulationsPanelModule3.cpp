/*
 * Closes a Daily Puzzle: it grants the reward, then plays it out as time, speed message, miles,
 * coins and today's mark in the streak row. The reward is settled and saved while the panel is
 * built, so the show merely presents what reward_ holds. runShow() times the first half, whose
 * length depends on the coins and on an earned hint. showStreakDay() starts the second, in which
 * buttons, ticket and new tier panel are timed around one another.
 */
#include "rewards/completion/congratulationsPanelModule3.h"

#include "ads/adShowModule.h"
#include "rewards/completion/congratulationsPanelModule6.h"
#include "rewards/completion/daily/coinCount.h"
#include "rewards/completion/daily/dailySparkles.h"
#include "rewards/completion/daily/streakRow.h"
#include "rewards/frequentFlyerStatusPanel.h"
#include "rewards/notices/helpPage.h"
#include "rewards/socialShareModule.h"
#include "rewards/tickets/rewardTicket.h"
#include "ui/buttons.h"
#include "ui/effects.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::rewards {
namespace {

constexpr Point timeStart{42, -394};
constexpr Point timeMiddle{48, 0};
constexpr Rect speedMessage = Rect::around({0, -276}, {480, 100});
constexpr Point badgeCentre{0, -108};
constexpr Point coinHelpCentre{212, -302};
constexpr Point streakHelpCentre{212, 80};
constexpr Rect streakLogo = Rect::around({0, 318}, {480, 160});
constexpr Size buttonSize{407, 78};
constexpr double shareY = 279;
constexpr double returnY = 359;

void printDiagnostics(const Game& game, const DailyReward& reward, state::DayOfYear lastStreakDay)
{
    game.print("coinCountry: " + reward.coinCountry);
    game.print(fmt::format("coinsEarned: {}", reward.coinsEarned));
    if (reward.hadCoinBefore)
        game.print("Coin match found!");
    if (reward.earnedHint)
        game.print("Hint earned!!");
    if (!game.variables.verboseMode)
        return;
    game.print(fmt::format("currentStreakDay = {}", game.localTime().dayOfYear));
    game.print(fmt::format("lastStreakDay = {}", lastStreakDay));
    game.print(fmt::format("streakAlive = {}", reward.streak.wasAlive));
}

// Called from the constructor's initialiser list, so the reward is on record before the panel
// slides in, and a player who quits during the show keeps it.
DailyReward grantAndSave(Game& game, GameData& gameData, const DailySolve& solve)
{
    // Read ahead of the grant, which is handed gameData and may move the day on; the diagnostics
    // want the earlier one.
    const state::DayOfYear lastStreakDay = gameData.lastStreakDay;
    DailyReward reward =
        grantDailyReward(gameData, solve, game.coinData, game.journey, game.random);
    if (reward.earnedHint)
        game.hints.grant(1);
    // Save and backup must come after the grant, as both take their values from the gameData that
    // it has updated.
    game.records.save(gameData);
    game.records.updateBackup(
        [&](state::BackupData& backup) { copyDailyReward(gameData, backup); });
    printDiagnostics(game, reward, lastStreakDay);
    return reward;
}

// The button glides from its parked place to the middle, x = 0. It is enabled on arrival and not
// before, which undoes the disabling in addButtons().
void slideInButton(Button& button, Milliseconds delay)
{
    button.animate(500ms).delayed(delay).xTo(0).eased(easing::out).then([&button] {
        button.isEnabled = true;
    });
}

} // namespace

DailyPanel::DailyPanel(Group& parent, Game& game, int solveTime, GameData& gameData,
                       double targetTime)
    : CompletionPanel(parent, game, waitForFlair(gameData)), gameData_(gameData),
      solveTime_(solveTime),
      reward_(grantAndSave(game, gameData, {solveTime, targetTime, game.localTime().dayOfYear}))
{
    addSheet(3);
    addContent();
    addButtons();
}

void DailyPanel::addContent()
{
    // Moves pieces up by the top inset: at an inset of 40 the speed message goes from y = -276 to
    // -316. What is placed without it, like the streak logo, stays where it is.
    const Point lift{0, -ui::topInset(game_.variables.formFactorGlobal)};
    time_ = &addTimeText(solveTime_, timeStart, ui::bold(1, ui::colors::white, 0, Align::left));
    // A group of its own for the message, its sparkle and the miles badge, so that one fade clears
    // them away before the coin's country is shown.
    praise_ = &add<Group>();
    addImage(*praise_, fmt::format("gfx/panels/panel3Message{}.png", reward_.speedRating),
             speedMessage.size(), speedMessage.centre() + lift);
    streakLogo_ =
        &addImage(*this, "gfx/panels/dailyStreakLogo.png", streakLogo.size(), streakLogo.centre());
    addHelpButton("gfx/btn/questionMarkButton.png", streakHelpCentre, instantRewardHelpArt);

    coins_ = &add<CoinCount>(game_, reward_.coinCountry);
    coinHelp_ =
        &addHelpButton("gfx/btn/questionMarkButton2.png", coinHelpCentre + lift, coinHelpArt);
    coinHelp_->alpha = 0;
    streak_ = &add<StreakRow>(game_, reward_.streak.earlierTimes);
}

void DailyPanel::addButtons()
{
    // The shared group lets both buttons fade together while each slides in by itself.
    buttons_ = &add<Group>();
    share_ =
        &ui::addButton(*buttons_, {"gfx/btn/timeShareButton.png", buttonSize, {parkedX, shareY}},
                       [this] { shareDailyTime(*this, game_, time_->text()); });
    return_ = &ui::addButton(*buttons_,
                             {"gfx/btn/returnToMenuButton.png", buttonSize, {parkedX, returnY}},
                             [this] { returnToMenu(); });
    share_->isEnabled = false;
    return_->isEnabled = false;
}

// The handler keeps the bare pointer, so pageArt must stay valid as long as the button does, as a
// string constant would.
Button& DailyPanel::addHelpButton(const char* art, Point position, const char* pageArt)
{
    return ui::addButton(*this, {art, {50, 50}, position},
                         [this, pageArt] { add<HelpPage>(game_, pageArt, cornerHelpClose); });
}

void DailyPanel::returnToMenu()
{
    // It wakes up again, or an ad that never hands back would leave the player no way out.
    return_->isEnabled = false;
    after(5000ms, [this] { return_->isEnabled = true; });
    // Without ads the game goes home directly; otherwise the ad is given the way to the start as
    // its next action.
    if (game_.variables.noAdsGlobal)
        game_.goHome(state::CameFrom::daily);
    else
        ads::showAd(game_, ads::AdKind::levelCompleted, ads::NextAction::gotoStart);
}

void DailyPanel::runShow()
{
    popTime(*time_, 51, 46);
    // Nobody is to leave before the ticket or the new tier has had its turn.
    if (reward_.streak.completesStreak || reward_.standing.isNewTier)
        buttons_->animate(150ms).fadeTo(0);

    after(600ms,
          [this] { addEmitter(*praise_, timeSparkle(game_), time_->position + timeMiddle); });
    after(1100ms, [this] { showMiles(); });
    after(3300ms, [this] {
        praise_->animate(100ms).fadeTo(0);
        coins_->showCountry();
    });
    after(4000ms, [this] { coins_->showCoin(); });
    after(5200ms, [this] { coins_->countOut(reward_.coinsEarned); });

    // The rest of the show shifts with the number of coins. If timePerCoin were 200 ms, three
    // coins would be counted at 7000 ms and the help button would fade in at 7300. The streak
    // would follow at 7000 as well, or at 11400 with a hint, whose celebration starts at 7500.
    const Milliseconds counted = 6400ms + CoinCount::timePerCoin * reward_.coinsEarned;
    coinHelp_->animate(300ms).delayed(counted + 300ms).fadeTo(1);
    if (reward_.earnedHint)
        after(counted + 500ms, [this] { coins_->celebrateHint(*this); });
    after(counted + (reward_.earnedHint ? 4400ms : 0ms), [this] { showStreakDay(); });
}

void DailyPanel::showMiles()
{
    // Moved into praise_ so that the badge goes when runShow() fades that group at 3300 ms.
    popMilesBadge(badgeCentre).moveInto(*praise_);
    updateFrequentFlyerStatusPanel(game_, reward_.standing, gameData_.settings.milesToNextHint);
}

// The delays here count from this call, not from the start of the show. The order of the buttons
// changes with the streak: normally share leads return by 100 ms, but when the streak is complete
// it follows 400 ms behind.
void DailyPanel::showStreakDay()
{
    const bool isComplete = reward_.streak.completesStreak;
    streak_->checkOffToday(solveTime_);
    slideInButton(*share_, isComplete ? 2900ms : 2400ms);
    slideInButton(*return_, 2500ms);
    streakLogo_->animate(150ms).delayed(2900ms).fadeTo(0);
    // Brings back the group that runShow() faded out for a ticket or a new tier; on other days it
    // was never faded and this changes nothing. With a complete streak the buttons return at 5200
    // ms, just as the ticket opens.
    buttons_->animate(150ms).delayed(isComplete ? 5200ms : 3000ms).fadeTo(1);

    if (reward_.standing.isNewTier)
        after(4000ms, [this] { openNewTierPanel(); });
    if (isComplete) {
        after(1700ms, [this] { streak_->celebrate(); });
        after(5200ms, [this] { openRewardTicket(*this, game_, gameData_, reward_.ticket); });
    }
}

// With a complete streak the panel is added at 4000 ms and held back for 4000 more. It thus begins
// to show at 8000 ms, 2800 ms after the ticket was opened. Otherwise it appears as soon as it is
// added.
void DailyPanel::openNewTierPanel()
{
    auto& panel = add<NewTierPanel>(game_, reward_.standing.tier, gameData_, PuzzleKind::daily);
    if (reward_.streak.completesStreak) {
        // It appears once the ticket has covered it, so as not to spoil the streak's show.
        ui::fadeIn(panel, 300ms).delayed(4000ms);
    }
}

} // namespace roamly::rewards
