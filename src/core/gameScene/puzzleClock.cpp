/*
 * A repeating one-second task counts on from the saved time, redraws the text and reports through
 * `onTick`, and cancels itself at the highest count. Tapping the face or either button writes the
 * hidden or shown state to the visit's record first, and visibility is then read back from that
 * record.
 */
#include "core/gameScene/puzzleClock.h"

#include "engine/stage.h"
#include "ui/buttons.h"

namespace roamly::core {
namespace {

constexpr Size faceSize{96, 64};
/// How far to the left the time may reach before it meets the help button.
constexpr double roomToTheLeft = 55;

} // namespace

PuzzleClock::PuzzleClock(Group& parent, Visit& visit, Point position)
    : Group(parent, position), visit_(visit), seconds_(visit.progress().savedTime.value_or(0)),
      face_(add<engine::Pressable>()),
      time_(addText(face_, state::clockText(seconds_), {0, -6}, ui::bold(32))),
      showButton_(ui::addButton(*this, {"gfx/btn/showTimerButton.png", {66, 42}},
                                [this] { setHidden(false); }))
{
    time_.alpha = 0.75;
    addHitArea(face_, faceSize);
    ui::actAsButton(face_, [this] { setHidden(true); });
    ui::addButton(face_, {"gfx/btn/hideTimerButton.png", {83, 13}, {0, 20}},
                  [this] { setHidden(true); });
    showOrHide();

    // The time's own, so that it asks for no frame while the time is hidden.
    gameLoopTimer_ = time_.every(1s, [this] { gameLoop(); });
}

void PuzzleClock::gameLoop()
{
    // Capped, so a saved time already at the limit stays there and the first tick goes straight to
    // the full-hour display.
    seconds_ = std::min(seconds_ + 1, state::maxPuzzleSeconds);
    time_.setText(state::clockText(seconds_));
    if (seconds_ == state::maxPuzzleSeconds) {
        stop();
        showFullHour();
    }
    // Comes last, so that on the final tick the listener finds the clock already stopped.
    if (onTick)
        onTick();
}

void PuzzleClock::showFullHour()
{
    time_.setText("1 Hour");
    time_.font.size = 50;
    // Held by its left edge, the text grows to the right only, away from the help button.
    time_.anchor = anchors::left;
    time_.position.x = -roomToTheLeft;

    constexpr double edgeMargin = 6;
    // Measured after text, font, anchor and position are set, since all of them move the edges.
    // Room 90 for a width of 120 gives a scale of 0.75; ample room gives 1.
    const double room = stage().visibleArea().right() - edgeMargin - time_.screenBounds().left;
    const double fit = std::min(1.0, room / time_.bounds().width);
    time_.scale = {fit, fit};
}

void PuzzleClock::setHidden(bool isHidden)
{
    visit_.gameData.settings.hideTime = isHidden;
    visit_.save();
    showOrHide();
}

void PuzzleClock::showOrHide()
{
    showButton_.isVisible = visit_.gameData.settings.hideTime;
    face_.isVisible = !showButton_.isVisible;
}

} // namespace roamly::core
