// The game's icon: an airliner climbing away from a found word.
#include "bake/kit/image.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"

namespace roamly::bake {
namespace {

constexpr double letterPitch = 31;

void drawFoundWord(Canvas& canvas, Point centre)
{
    const Shape highlight = capsule(Rect::around(centre, {104, 38}));
    canvas.shadow(highlight, {.blur = 4, .offset = {0, 2}});
    canvas.outlined(highlight,
                    vertical(highlight.bounds(), lighter(palette::gold, 0.3), palette::gold),
                    palette::cream, 2.5);
    Point at = centre - Point{letterPitch, 0};
    for (const char* letter : {"F", "L", "Y"}) {
        drawText(canvas, letter, at, {.font = Font::displayHeavy, .size = 34});
        at.x += letterPitch;
    }
}

void drawAppIcon(Canvas& canvas)
{
    const Rect area = inset(canvas.bounds(), 2);
    canvas.clipped(rectangle(area, 27), [&] {
        canvas.fill(vertical(area, palette::blue, lighter(palette::sky, 0.25)));
        drawSunburst(canvas, {8, -22}, 110, palette::white.faded(0.3), 12);
        drawCloud(canvas, {-38, 66}, 90, 1);
        drawCloud(canvas, {42, 66}, 84, 2);
        canvas.stroke(path("M-52 8Q-44 -8 -24 -12"), palette::white, Pen{3.5, {0, 7}});
        canvas.shadowed({.blur = 3, .offset = {0, 3}}, [&] {
            canvas.fill(planeShape({12, -27}, 64, -22), palette::white);
        });
        drawFoundWord(canvas, {0, 30});
    });
}

} // namespace

void bakeAppIcon(Jobs& jobs)
{
    addImage(jobs, "gfx/misc/appIcon.png", {128, 128}, drawAppIcon);
}

} // namespace roamly::bake
