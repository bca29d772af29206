#pragma once

#include "bake/kit/image.h"

namespace roamly::bake {

/// What stands at the top left of a panel.
struct Heading {
    std::string title;
    /// In small capitals under the title.
    std::string caption;
    /// An emoji, shown on a postage stamp.
    std::string emblem;
    Color color;
};

void drawHeading(Canvas& canvas, const Rect& area, const Heading& heading);
/// A picture of nothing but a heading.
void addHeading(Jobs& jobs, const std::string& name, Size size, const Heading& heading);

} // namespace roamly::bake
