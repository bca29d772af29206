/*
 * Makes image buttons and gives pressable things their click and action. The button makers all end
 * in actAsButton, which fills the target's press and release handlers, replacing those set before.
 */
#include "ui/buttons.h"

#include "engine/stage.h"
#include "ui/sounds.h"

#include <fmt/core.h>
#include <utility>

namespace roamly::ui {
namespace {

std::string pressedArtOf(const ButtonLook& look)
{
    if (!look.pressedArt.empty())
        return look.pressedArt;
    // "closeButton.png" gives "closeButtonDown.png". The art's name needs a dot: without one,
    // insert throws std::out_of_range.
    return std::string(look.art).insert(look.art.rfind('.'), "Down");
}

} // namespace

Button& addButton(Group& parent, const ButtonLook& look, Action action)
{
    auto& button = parent.add<Button>(look.art, pressedArtOf(look), look.size, look.position);
    if (!look.label.empty())
        button.setLabel(look.label, bold(look.labelSize, colors::white));
    actAsButton(button, std::move(action), look.click);
    return button;
}

void actAsButton(engine::Pressable& target, Action action, Click click)
{
    const auto clickAt = [&target, click](Click moment) {
        // Click::never matches neither moment, so it stays silent.
        if (click == moment)
            playSound(target.stage().platform(), Sound::clickSound, onTouchChannel);
    };
    target.onPress = [clickAt] { clickAt(Click::onPress); };
    target.onRelease = [clickAt, action = std::move(action)] {
        // The sound goes first because it is reached through the target, which the action may
        // remove.
        clickAt(Click::onRelease);
        action();
    };
}

Button& addCloseButton(Group& parent, Action action, Point position)
{
    return addButton(parent, {"gfx/btn/closeButton.png", {50, 50}, position}, std::move(action));
}

std::string menuButtonArt(int color)
{
    return fmt::format("gfx/btn/menuButton{}.png", color);
}

Action once(Action action)
{
    return [pending = std::make_shared<Action>(std::move(action))] {
        // The action is taken out before it runs, so a call from within it finds nothing. The
        // local copy also keeps it alive if running it destroys the button.
        if (const Action first = std::exchange(*pending, nullptr))
            first();
    };
}

} // namespace roamly::ui
