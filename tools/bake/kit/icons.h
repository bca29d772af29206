// One-colour signs for buttons and captions.
#pragma once

#include "bake/kit/canvas.h"

namespace roamly::bake {

enum class Icon {
    none,
    back,
    forward,
    close,
    check,
    plus,
    play,
    pause,
    home,
    bulb,
    question,
    share,
    mail,
    lock,
    clock,
    gear,
    plane,
    star,
};

void drawIcon(Canvas& canvas, Icon icon, Point centre, double size, Color color);

} // namespace roamly::bake
