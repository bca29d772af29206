/*
 * Draws words as one rotated outline, stroked twice for a thick edge with some depth and then
 * filled.
 */
#include "bake/kit/scriptTitle.h"

namespace roamly::bake {

void drawScriptTitle(Canvas& canvas, std::string_view words, Point at, const ScriptTitle& style)
{
    const TextStyle type{.font = Font::script, .size = style.size, .maxWidth = style.maxWidth};
    const Shape letters = textShape(words, {}, type).rotated(style.rotation).moved(at);
    const double edge = style.size * 0.21;
    canvas.shadowed({.blur = edge * 0.38, .offset = {0, edge * 0.2}}, [&] {
        canvas.stroke(letters.moved({0, edge / 4}), darker(style.color, 0.45), edge);
        canvas.stroke(letters, style.color, edge);
    });
    // Filled last, because the inner half of each stroke runs over the letters and would thin
    // them.
    canvas.fill(letters, vertical(letters.bounds(), palette::white, rgb(0xFFEFC2)));
}

} // namespace roamly::bake
