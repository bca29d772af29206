/*
 * Moves a panel between its parked place and x 0, with its touch shield up from the start of the
 * way in and down from the start of the way out.
 */
#include "ui/slidingPanel.h"

#include "ui/game.h"
#include "ui/touchBlocker.h"

#include <utility>

namespace roamly::ui {

SlidingPanel::SlidingPanel(Group& parent, Game& game) : Group(parent, {parkedX, 0}), game_(game) {}

SlidingPanel::SlidingPanel(Group& parent, Game& game, const std::string& sheetArt)
    : SlidingPanel(parent, game)
{
    addBlockingImage(*this, sheetArt);
}

void SlidingPanel::open()
{
    slideIn();
    after(100ms, [this] { game_.play(Sound::paperSliding); });
}

void SlidingPanel::close()
{
    // Sets the flag and yields its old value, so a second call leaves here and the sound and the
    // removal happen once.
    if (std::exchange(isClosing_, true))
        return;
    game_.play(Sound::paperSliding);
    slideOut().thenRemove();
}

engine::Transition SlidingPanel::slideIn(Milliseconds time)
{
    isShield = true;
    return animate(time).xTo(0).eased(easing::out);
}

engine::Transition SlidingPanel::slideOut(Milliseconds time)
{
    isShield = false;
    return animate(time).xTo(parkedX).eased(easing::in);
}

} // namespace roamly::ui
