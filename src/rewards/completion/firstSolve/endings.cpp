// The three ways in which the first-solve panel ends, and where each leads.
#include "rewards/completion/congratulationsPanelModule1.h"
#include "rewards/completion/congratulationsPanelModule6.h"
#include "rewards/completion/finalPanelModule.h"
#include "rewards/completion/firstSolve/rateItPanel.h"
#include "rewards/socialShareModule.h"
#include "ui/buttons.h"
#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::rewards {
namespace {

using ui::SceneName;

constexpr Size arrivalButtonSize{414, 129};
constexpr Point shareCentre{0, -86};
constexpr Point onwardCentre{0, 40};

} // namespace

// Copies from gameData_, not from the saved record, so the backup is as current as gameData_ is at
// the time of the call.
void FirstSolvePanel::writeBackup()
{
    game_.records.updateBackup([this](state::BackupData& backup) {
        backup.puzzleFileNumber = gameData_.resumePuzzle.puzzleFileNumber;
        backup.citiesVisited = gameData_.settings.citiesVisited;
        copyMiles(gameData_.settings, backup);
    });
}

// The waits are longer after an arrival. When the panel ends in a rating, leaveRating() does the
// saving instead, once the player has answered.
void FirstSolvePanel::chooseEnding()
{
    if (endsInRating_)
        return askForRating();

    game_.records.save(gameData_);
    if (leg_.isArrival())
        after(8300ms, [this] { offerArrivalButtons(); });
    else
        after(5300ms, [this] { goOnward(); });
}

void FirstSolvePanel::askForRating()
{
    // Without a star the rating is 0: the game moves on and no event is logged. Four stars for
    // puzzle 12 are logged as "12 | 4".
    const auto rateIt = [this](int rating) {
        leaveRating(SceneName::reset);
        if (rating > 0)
            game_.logEvent("Rated Puzzle",
                           {{"puzzleRating", fmt::format("{} | {}", leg_.puzzle, rating)}});
    };
    const auto noThanks = [this] { leaveRating(SceneName::gameScene); };

    rating_.add<RateItPanel>(game_, RateItPanel::Answers{rateIt, noThanks})
        .slideIn(800ms)
        .delayed(leg_.isArrival() ? 9000ms : 4000ms);
}

// Unlike goOnward(), this checks for neither a new tier nor a due interstitial. After the last
// puzzle the final panel opens in place and the scene does not change.
void FirstSolvePanel::leaveRating(SceneName next)
{
    game_.records.save(gameData_);
    if (isLastPuzzle())
        return endJourney();

    game_.variables.puzzleFileNumberGlobal = leg_.puzzle + 1;
    game_.goTo(next);
}

void FirstSolvePanel::offerArrivalButtons()
{
    auto& buttons = extras_.add<SlidingPanel>(game_);
    Button& share = ui::addButton(
        buttons, {"gfx/btn/destinationShareButton.png", arrivalButtonSize, shareCentre},
        [this] { sharePostcard(extras_, game_, leg_.route.endCity); });
    Button& onward = ui::addButton(buttons,
                                   {.art = "gfx/btn/destinationOnwardButton.png",
                                    .size = arrivalButtonSize,
                                    .position = onwardCentre,
                                    .click = ui::Click::never},
                                   ui::once([this] { goOnward(); }));
    // Taps are refused until 550ms after the slide begins.
    share.isEnabled = onward.isEnabled = false;

    game_.play(ui::Sound::paperSliding);
    buttons.slideIn();
    after(200ms, [this] {
        cutouts_->animate(750ms).fadeTo(0);
        headline_->animate(200ms).fadeTo(0);
        cityLine_->isVisible = false;
    });
    after(550ms, [&share, &onward] { share.isEnabled = onward.isEnabled = true; });
}

// The order decides when several cases hold: a new tier goes before the end of the journey, and
// both go before an ad. After puzzle 53 the next scene finds 54 in puzzleFileNumberGlobal.
void FirstSolvePanel::goOnward()
{
    game_.variables.puzzleFileNumberGlobal = leg_.puzzle + 1;
    if (standing_.isNewTier)
        openNewTier();
    else if (isLastPuzzle())
        after(100ms, [this] { endJourney(); });
    else if (isInterstitialDue_)
        leaveThroughAd(ads::NextAction::newLevel, SceneName::reset, ui::Click::never);
    else
        game_.goTo(SceneName::reset);
}

void FirstSolvePanel::openNewTier()
{
    gameData_.settings.newFFPuzzles = true;
    // chooseEnding() saved the record before this flag was set, so keeping the flag takes a second
    // save.
    game_.records.save(gameData_);
    extras_.add<NewTierPanel>(game_, standing_.tier, gameData_, PuzzleKind::regular);
}

// The final panel goes into card_, since it would fade with the others in rating_ or extras_. An
// answered RateItPanel ignores further taps by itself, but the share button in extras_ can be
// tapped again, hence the blocker there.
void FirstSolvePanel::endJourney()
{
    card_.add<FinalPanel>(game_);
    rating_.animate().fadeTo(0);
    extras_.animate().fadeTo(0);
    // What is fading must not open anything more.
    ui::addTouchBlocker(extras_);
}

} // namespace roamly::rewards
