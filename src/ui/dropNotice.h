#pragma once

#include "ui/vocabulary.h"

namespace roamly::ui {

/// A message that waits above the screen, and drops in for a while to say why something won't open.
class DropNotice : public Image {
public:
    DropNotice(Group& parent, const char* art, Milliseconds leaveAfter = 2500ms)
        : Image(parent, art, {485, 100}, {0, parkedY}), leaveAfter_(leaveAfter)
    {
    }

    void show()
    {
        animate(moveTime).yTo(shownY).eased(easing::out);
        animate(moveTime).delayed(leaveAfter_).yTo(parkedY).eased(easing::in);
    }

private:
    static constexpr double parkedY = -650;
    static constexpr double shownY = -440;
    static constexpr Milliseconds moveTime = 500ms;

    Milliseconds leaveAfter_;
};

} // namespace roamly::ui
