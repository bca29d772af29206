// Enamel buttons that stand on a darker lip and sink onto it when pressed.
#pragma once

#include "bake/kit/icons.h"
#include "bake/kit/image.h"
#include "bake/kit/lettering.h"

namespace roamly::bake {

struct ButtonStyle {
    std::string label;
    Color color = palette::blue;
    /// Left of the label, or alone in the middle.
    Icon icon = Icon::none;
    Color ink = palette::white;
    /// 0 suits the label to the button's height.
    double labelSize = 0;
    /// As a share of the shorter side; 0.5 makes a capsule or a disc.
    double roundness = 0.28;
};

/// Draws a button and its shadow inside `area`. Returns its face, for anything more to go on it.
Rect drawButton(Canvas& canvas, const Rect& area, const ButtonStyle& style, bool down = false);

/// Bakes "name.png" and its pressed form "nameDown.png".
void addButton(Jobs& jobs, const std::string& name, Size size, const ButtonStyle& style);
/// The same for a button with a drawing of its own.
void addButton(Jobs& jobs, const std::string& name, Size size,
               const std::function<void(Canvas&, bool down)>& draw);

} // namespace roamly::bake
