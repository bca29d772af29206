// Keeps touches from whatever lies beneath a panel.
#pragma once

#include "ui/style.h"

namespace roamly::ui {

/// The listener that holds a touch from its start to its end, and does nothing with it.
inline bool preventRuntimeError(const Touch& touch)
{
    if (touch.phase == TouchPhase::began)
        touch.target->takeFocus();
    return true;
}

/// An invisible sheet over the whole screen that swallows touches.
inline Box& addTouchBlocker(Group& parent)
{
    Box& blocker = addHitArea(parent, contentSize);
    blocker.onTouch(preventRuntimeError);
    return blocker;
}

/// A picture that swallows touches, by default over the whole screen.
inline Image& addBlockingImage(Group& parent, const std::string& art, Size size = contentSize,
                               Point position = {})
{
    Image& image = addImage(parent, art, size, position);
    image.onTouch(preventRuntimeError);
    return image;
}

} // namespace roamly::ui
