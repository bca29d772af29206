/*
 * Gives the completion panels their delayed slide-in, their sheets, the popping times and badge,
 * and a way out through an ad. The constructor schedules the slide-in, and its end starts the
 * derived panel's runShow(). Times are added hidden and tiny, and stay so until popTime() is
 * called for them.
 */
#include "rewards/completion/completionPanel.h"

#include "ads/adShowModule.h"
#include "ui/effects.h"
#include "ui/game.h"
#include "ui/pop.h"
#include "ui/touchBlocker.h"

#include <fmt/core.h>

namespace roamly::rewards {

Milliseconds waitForFlair(const GameData& gameData)
{
    return gameData.settings.ratePuzzleOn ? 3250ms : plainWait;
}

std::string congratulationsArt(const Game& game, int number)
{
    return fmt::format("gfx/panels/congratulationsPanel{}{}.png", number,
                       ui::artVariant(game.variables.formFactorGlobal));
}

CompletionPanel::CompletionPanel(Group& parent, Game& game, Milliseconds wait)
    : SlidingPanel(parent, game)
{
    // runShow() is virtual and belongs to the derived class. It runs after the wait and the slide,
    // long after the derived constructor has finished, so it can use that class's members.
    slideIn().delayed(wait).then([this] { runShow(); });
}

Image& CompletionPanel::addSheet(int number)
{
    return ui::addBlockingImage(*this, congratulationsArt(game_, number));
}

Text& CompletionPanel::addTimeText(int seconds, Point position, const TextStyle& style)
{
    Text& time = addText(*this, state::clockText(seconds), position, style);
    // The anchor follows the alignment so that the growing time keeps its place: a left-aligned
    // one spreads to the right of the position, others spread around it.
    time.anchor = style.align == Align::left ? anchors::left : anchors::centre;
    time.font.size = 1;
    time.isVisible = false;
    return time;
}

Text& CompletionPanel::addTimeSheet(int number, int seconds)
{
    addSheet(number).size = {769, 1060};
    return addTimeText(seconds, {28, 268}, ui::bold(90, ui::colors::navy, 300));
}

// With a peak of 51 and a rest of 46, the text grows from size 1 to 51 and then shrinks to 46. The
// chime falls on the peak.
void CompletionPanel::popTime(Text& time, double peakSize, double restSize)
{
    time.isVisible = true;
    ui::pop(time,
            {.peakSize = peakSize, .restSize = restSize, .growTime = 600ms, .settleAt = 600ms});
    after(600ms, [this] { game_.play(ui::Sound::successSound); });
}

// The burst is added before the badge, so the stars fly out from behind it.
Image& CompletionPanel::popMilesBadge(Point centre)
{
    game_.play(ui::Sound::taDaSound);
    ui::starBurst(*this, 14, 155, centre);
    Image& badge = addImage(*this, "gfx/panels/fiveHundredMiles.png", {1, 1}, centre);
    ui::swell(badge, {.peakSize = {290, 290}, .restSize = {248, 248}});
    return badge;
}

void CompletionPanel::leaveThroughAd(ads::NextAction next, ui::SceneName scene,
                                     ui::Click closeClick)
{
    // The button is prepared before the ad starts, but its fade-in waits 5 seconds, so it does not
    // show if the ad leads on sooner.
    Button& close = ui::addCloseButton(*this, {});
    ui::actAsButton(
        close, [this, scene] { game_.goTo(scene); }, closeClick);
    ui::fadeIn(close, 200ms).delayed(5000ms);
    ads::showAd(game_, ads::AdKind::levelCompleted, next);
}

} // namespace roamly::rewards
