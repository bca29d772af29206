/*
 * Lays out a heading from left to right: a tilted stamp with an emoji, then a title above a
 * caption. Everything is measured from the left edge and the middle height of the area, and
 * addHeading() uses the whole canvas as that area.
 */
#include "bake/kit/heading.h"

#include "bake/kit/emoji.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

namespace roamly::bake {

void drawHeading(Canvas& canvas, const Rect& area, const Heading& heading)
{
    const double y = area.centre().y;
    canvas.placed({.at = {area.left + 44, y}, .rotation = -7}, [&] {
        const Rect picture = drawPostageStamp(canvas, box(0, 0, 70, 80), heading.color);
        canvas.clipped(rectangle(picture),
                       [&] { drawSunburst(canvas, {}, 70, palette::white.faded(0.5), 10); });
        drawEmoji(canvas, heading.emblem, {}, 42);
    });

    const double left = area.left + 94;
    // Both texts shrink to this width. An area from -200 to 200 starts them at -106 and leaves
    // 302.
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
    // The heading is copied into the job, which runs after this call.
    addImage(jobs, name, size,
             [heading](Canvas& canvas) { drawHeading(canvas, canvas.bounds(), heading); });
}

} // namespace roamly::bake
