/*
 * Shows the hint balance, rests after presses and selections, and beckons to an idle player. Idle
 * seconds are counted from outside, and endIdleness starts the count again.
 */
#include "core/gameScene/hintButton.h"

#include "ui/buttons.h"

#include <fmt/core.h>

namespace roamly::core {
namespace {

constexpr int patienceInSeconds = 10;

double labelSize(int hints)
{
    return hints > 999 ? 22 : hints > 99 ? 23 : 24;
}

} // namespace

HintButton::HintButton(Group& parent, Point position)
    : Group(parent, position), glow_(addImage(*this, "gfx/btn/buttonGlow.png", {210, 86})),
      button_(ui::addButton(
          *this, {.art = "gfx/btn/hintButton.png", .size = {175, 44}, .click = ui::Click::never},
          [this] { onPressed(); }))
{
    glow_.alpha = 0;
}

void HintButton::showBalance(int hints)
{
    button_.setLabel(fmt::format(" Use Hint ({})", hints),
                     ui::bold(labelSize(hints), ui::colors::white));
}

void HintButton::restFor(Milliseconds time)
{
    button_.isEnabled = false;
    // Without this, the timer of an earlier rest could end the new one too soon.
    resting_.cancel();
    resting_ = after(time, [this] { button_.isEnabled = true; });
}

void HintButton::countIdleSecond()
{
    // Beckons on the 11th second after a reset. The starting value of -10 makes the first wait 21
    // seconds.
    if (++idleSeconds_ <= patienceInSeconds)
        return;
    idleSeconds_ = 0;
    beckon();
}

void HintButton::endIdleness()
{
    idleSeconds_ = 0;
    // A fade still under way would light the glow again.
    glow_.cancelTasks();
    glow_.alpha = 0;
}

// Two swells of 800ms each follow one another, while the glow stays lit until endIdleness.
void HintButton::beckon()
{
    glow_.animate(300ms).fadeTo(1);
    for (const Milliseconds start : {0ms, 800ms}) {
        animate(400ms).delayed(start).scaleTo(1.1, 1.17);
        animate(400ms).delayed(start + 400ms).scaleTo(1);
    }
}

} // namespace roamly::core
