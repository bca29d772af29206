// The game's icon: an airliner climbing away from a found word.
#include "bake/kit/image.h"
#include "bake/kit/motifs.h"
#include "bake/kit/titles.h"

namespace roamly::bake {
namespace {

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
        drawFoundWord(canvas, "FLY", box(0, 30, 104, 38));
    });
}

} // namespace

void bakeAppIcon(Jobs& jobs)
{
    addImage(jobs, "gfx/misc/appIcon.png", {128, 128}, drawAppIcon);
}

} // namespace roamly::bake
