// A text that swells for a moment and settles, within the room that the screen has for it.
#pragma once

#include "ui/vocabulary.h"

#include <optional>
#include <string>

namespace roamly::ui {

struct Pop {
    double peakSize = 0;
    double restSize = 0;
    Milliseconds growTime = 400ms;
    /// From the start of the growth to the start of the settling.
    Milliseconds settleAt = 400ms;
    Milliseconds settleTime = 200ms;
    Milliseconds delay = 0ms;
    /// When set, a box of the screen that the swollen letters keep to: the peak comes down, and
    /// the text moves aside, only as far as that takes.
    std::optional<Rect> room;
    /// Words that the text turns into while it is swollen, which keep to the room as well.
    std::string turnsInto;
};

/// Swells a text's font and lets it settle.
void pop(Text& text, const Pop& how);

/// The room for a swell on a screen with the top bar: all that the screen shows below the bar,
/// but for a narrow margin.
Rect roomBelowTopBar(Game& game);

} // namespace roamly::ui
