/*
 * Draws lettering in layers, from the back to the front. Headings and the wordmark set up a local
 * space with placed() and draw around its origin, while script titles turn their letters into a
 * shape that is stroked and filled. Found words take their proportions from the height of the
 * highlight, and the wordmark reuses them for its lower line.
 */
#include "bake/kit/titles.h"

#include "bake/kit/emoji.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

namespace roamly::bake {

void drawHeading(Canvas& canvas, const Rect& area, const Heading& heading)
{
    const double y = area.centre().y;
    canvas.placed({.at = {area.left + 44, y}, .rotation = -7}, [&] {
        // The stamp returns its picture area, which then clips the sunburst.
        const Rect picture = drawPostageStamp(canvas, box(0, 0, 70, 80), heading.color);
        canvas.clipped(rectangle(picture),
                       [&] { drawSunburst(canvas, {}, 70, palette::white.faded(0.5), 10); });
        drawEmoji(canvas, heading.emblem, {}, 42);
    });

    const double left = area.left + 94;
    // From the text's left edge to 4 short of the area's right edge: an area 400 wide leaves 400 -
    // 94 - 4 = 302.
    const double width = area.right() - left - 4;
    drawText(canvas, heading.title, {left, y - 14},
             {.font = Font::script, .size = 54, .align = Align::left, .maxWidth = width});
    drawText(canvas, heading.caption, {left + 2, y + 31},
             {.size = 15,
              .color = darker(heading.color, 0.15),
              .align = Align::left,
              .tracking = 0.16,
              .maxWidth = width});
}

void addHeading(Jobs& jobs, const std::string& name, Size size, const Heading& heading)
{
    // The heading is captured by value, because the drawing runs later, when the caller's may be
    // gone.
    addImage(jobs, name, size,
             [heading](Canvas& canvas) { drawHeading(canvas, canvas.bounds(), heading); });
}

void drawScriptTitle(Canvas& canvas, std::string_view words, Point at, const ScriptTitle& style)
{
    const TextStyle type{.font = Font::script, .size = style.size, .maxWidth = style.maxWidth};
    // Turned before it is moved, so that the tilt does not swing the words away from `at`.
    const Shape letters = textShape(words, {}, type).rotated(style.rotation).moved(at);
    // The default size of 96 gives an edge of 20.16.
    const double edge = style.size * 0.21;
    canvas.shadowed({.blur = edge * 0.38, .offset = {0, edge * 0.2}}, [&] {
        // The darker copy sits a quarter of an edge lower and shows beneath the other as
        // thickness.
        canvas.stroke(letters.moved({0, edge / 4}), darker(style.color, 0.45), edge);
        canvas.stroke(letters, style.color, edge);
    });
    // Filled last, to cover the inner half of the strokes.
    canvas.fill(letters, vertical(letters.bounds(), palette::white, rgb(0xFFEFC2)));
}

void drawFoundWord(Canvas& canvas, std::string_view word, const Rect& highlight)
{
    using namespace palette;
    // A height of 82, as in the wordmark, gives letters of size 72.16.
    const double height = highlight.height;
    const Rect gleam = inset(highlight, height * 0.23, height * 0.35);
    canvas.shadow(capsule(highlight), {.blur = height * 0.14, .offset = {0, height * 0.08}});
    canvas.outlined(capsule(highlight), vertical(highlight, lighter(gold, 0.4), gold), cream,
                    height * 0.05);
    canvas.fill(capsule(gleam).moved({0, -height * 0.27}), white.faded(0.22));

    drawText(canvas, word, highlight.centre(),
             {.font = Font::displayHeavy,
              .size = height * 0.88,
              .tracking = 0.16,
              .maxWidth = gleam.width * 0.95});
}

void drawWordmark(Canvas& canvas, Point centre, double scale)
{
    canvas.placed({.at = centre, .scale = scale, .rotation = -4}, [&] {
        drawFoundWord(canvas, "ROAMLY", box(0, 38, 404, 82));
        drawText(
            canvas, "Quonder", {-8, -42},
            {.font = Font::script, .size = 88, .color = palette::cream, .outline = 4, .drop = 4});
    });
}

} // namespace roamly::bake
