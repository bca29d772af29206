// The strip of paper that a panel's list disappears under.
#pragma once

#include "ui/vocabulary.h"

namespace roamly::ui {

enum class ListEnd { top, bottom };

/// Centred on the height `y`.
inline void addListFade(Group& panel, ListEnd end, double y, Size size = {515, 60})
{
    addImage(panel, "gfx/panels/panelFade.png", size, {0, y}).rotation =
        end == ListEnd::top ? 0 : 180;
}

} // namespace roamly::ui
