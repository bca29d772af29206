#include "core/gameScene/pauseOverlay.h"

#include "ui/backdrop.h"
#include "ui/game.h"
#include "ui/textTag.h"
#include "ui/touchBlocker.h"

namespace roamly::core {

PauseOverlay::PauseOverlay(Group& parent, Game& game, Action onLifted)
    : Group(parent), onLifted_(std::move(onLifted)), sheet_(add<Group>()),
      catcher_(addHitArea(*this, ui::contentSize))
{
    addImage(sheet_, ui::backdropArt(game), {769, 1150}).alpha = 0.995;
    addNotice(game.variables.backgroundGlobal == Theme::classic);
    sheet_.alpha = 0;
    catcher_.isVisible = false;
    catcher_.onTouch([this](const Touch& touch) { return follow(touch); });
}

/// A soft tag behind the words keeps them legible on the pale sky and sun rays of a backdrop.
void PauseOverlay::addNotice(bool isClassic)
{
    engine::Shape& tag = ui::addTextTag(sheet_, {}, isClassic, 28);
    const Text& notice = addText(sheet_, "Game Paused\nTap to Resume", {},
                                 ui::bold(48, isClassic ? ui::colors::white : ui::colors::black));
    const Rect lines = notice.linesBounds();
    tag.size = {lines.width + 56, lines.height + 28};
}

void PauseOverlay::lower(Milliseconds delay)
{
    catcher_.isVisible = true;
    sheet_.cancelTasks();
    sheet_.animate().delayed(delay).fadeTo(1);
}

bool PauseOverlay::follow(const Touch& touch)
{
    // Until it shows, it only keeps touches from the puzzle.
    if (touch.isOver() && sheet_.isShown()) {
        catcher_.isVisible = false;
        sheet_.cancelTasks();
        sheet_.animate().fadeTo(0);
        onLifted_();
    }
    return ui::preventRuntimeError(touch);
}

} // namespace roamly::core
