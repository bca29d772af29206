// The game's buttons: a click when the finger comes down, the action when it lifts.
#pragma once

#include "ui/style.h"

namespace roamly::ui {

enum class Click {
    onPress,
    /// For the rows of a list, so that a drag makes no sound.
    onRelease,
    never,
};

struct ButtonLook {
    std::string art;
    Size size;
    Point position;
    /// Bold and white.
    std::string label;
    double labelSize = 48;
    /// When empty, the art's name with "Down" before its extension.
    std::string pressedArt;
    Click click = Click::onPress;
};

Button& addButton(Group& parent, const ButtonLook& look, Action action);
/// Gives anything pressable a button's click and action.
void actAsButton(engine::Pressable& target, Action action, Click click = Click::onPress);

/// The round cross that closes a panel; by default at the top right of a full-screen one.
Button& addCloseButton(Group& parent, Action action, Point position = {205, -450});

/// The blank button of one of the five menu colours.
std::string menuButtonArt(int color);

/// An action that runs the first time only, however fast its button is tapped. Copies of the
/// result share that one time.
Action once(Action action);

} // namespace roamly::ui
