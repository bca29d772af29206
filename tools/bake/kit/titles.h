// Lettering with a design of its own: panel headings, cheers, and words shown as found.
#pragma once

#include "bake/kit/image.h"
#include "bake/kit/lettering.h"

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

struct ScriptTitle {
    double size = 96;
    /// Of the thick edge around the cream letters.
    Color color = palette::red;
    double maxWidth = 0;
    double rotation = -5;
};

/// Large hand-lettered words, for a celebration or a wordmark.
void drawScriptTitle(Canvas& canvas, std::string_view words, Point at, const ScriptTitle& style);

/// A word in the golden capsule that fills `highlight`.
void drawFoundWord(Canvas& canvas, std::string_view word, const Rect& highlight);
/// The game's name, about 420 by 180 at full scale.
void drawWordmark(Canvas& canvas, Point centre, double scale = 1);

} // namespace roamly::bake
