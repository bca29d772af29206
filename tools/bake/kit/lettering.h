// Words in artwork. Text becomes a Shape, so it can be filled, outlined and shadowed like any
// other.
#pragma once

#include "bake/kit/canvas.h"
#include "bake/kit/palette.h"

namespace roamly::bake {

enum class Font {
    display,       ///< League Spartan Bold
    displayHeavy,  ///< League Spartan ExtraBold
    displayMedium, ///< League Spartan Medium
    script,        ///< Lobster Two
    body,          ///< Roboto, as the game's own texts
    bodyMedium,
    bodyBold,
};

enum class Align { left, centre, right };

struct TextStyle {
    Font font = Font::display;
    double size = 32;
    Paint color = palette::navy;
    /// Which edge of the text stands at the given x.
    Align align = Align::centre;
    /// Extra room between letters, as a share of the size.
    double tracking = 0;
    /// Wider text is made smaller until it fits; 0 for no limit.
    double maxWidth = 0;
    /// Wider text is broken into lines; 0 breaks only at '\n'.
    double wrapWidth = 0;
    /// From baseline to baseline, as a share of the size.
    double lineHeight = 1.2;
    double outline = 0;
    Color outlineColor = palette::navy;
    /// How far a hard shadow in the outline's colour falls below the letters.
    double drop = 0;
};

/// The outlines of a text. `at.y` is midway between the top of the first line's capitals and the
/// last baseline, so words sit level whatever their letters.
Shape textShape(std::string_view text, Point at, const TextStyle& style);

/// These return the box of what they drew.
Rect drawText(Canvas& canvas, std::string_view text, Point at, const TextStyle& style = {});
/// Wrapped to `area` and made smaller until it fits; centred from top to bottom.
Rect drawTextInBox(Canvas& canvas, std::string_view text, const Rect& area,
                   const TextStyle& style = {});
/// Wrapped to `area` and made smaller until it fits; starting at the top.
Rect drawParagraph(Canvas& canvas, std::string_view text, const Rect& area,
                   const TextStyle& style = {});
/// Bent along the top of a circle, or along its bottom if the radius is negative.
Rect drawTextOnArc(Canvas& canvas, std::string_view text, Point centre, double radius,
                   const TextStyle& style = {});

} // namespace roamly::bake
