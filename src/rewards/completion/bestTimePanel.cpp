/*
 * Puts a solve time on a completion panel, with the previous best beside its caption, and later
 * pops them one after the other. addTimes() must run before popTimes(), which uses the text that
 * it stored; without a previous best the second pointer stays null and its pop is left out.
 */
#include "rewards/completion/bestTimePanel.h"

#include "ui/effects.h"

namespace roamly::rewards {

using ui::colors::navy;

BestTimePanel::BestTimePanel(Group& parent, Game& game, const GameData& gameData)
    : CompletionPanel(parent, game, waitForFlair(gameData))
{
}

void BestTimePanel::addTimes(const SolveTimes& times, Point timeCentre, double bestTimeY)
{
    time_ = &addTimeText(times.seconds, timeCentre, ui::bold(72, navy, 250));
    if (!times.previousBest)
        return;

    // The caption ends at x = 120 and the time starts at 130, which leaves a gap of 10 however
    // long either is.
    addText(*this, "Your best previous time:", {120, bestTimeY},
            ui::bold(30, navy, 365, Align::right))
        .anchor = anchors::right;
    // Not wrapped, since "10:00" is wider at the top of its pop than its place on the line.
    previousBest_ =
        &addTimeText(*times.previousBest, {130, bestTimeY}, ui::bold(30, navy, 0, Align::left));
}

void BestTimePanel::popTimes()
{
    ui::starBurst(*this, 14, 145, time_->position);
    time_->toFront();
    popTime(*time_, 85, 72);
    // By 800 ms the first time has grown for 600 and settled for 200, so the two pops do not
    // overlap.
    if (previousBest_)
        after(800ms, [this] { popTime(*previousBest_, 40, 30); });
}

} // namespace roamly::rewards
