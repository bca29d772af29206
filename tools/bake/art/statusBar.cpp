// The frequent-flyer status bar: a membership card with the badge on its stub.

#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

namespace roamly::bake {
namespace {

using namespace palette;

constexpr double stubEdge = -6;
constexpr double rowOffset = 21;

void drawCaption(Canvas& canvas, double y, std::string_view goal)
{
    drawText(canvas, "MILES TO", {9, y - 9},
             {.size = 15, .color = lighter(sky, 0.7), .align = Align::left, .tracking = 0.08});
    drawText(canvas, goal, {9, y + 7},
             {.size = 20, .color = gold, .align = Align::left, .maxWidth = 93});
}

void drawBar(Canvas& canvas)
{
    const Rect bar = canvas.bounds();
    const Shape face = rectangle(inset(bar, 1.5), 15);
    canvas.fill(rectangle(bar, 16.5), vertical(bar, lighter(gold, 0.45), darker(gold, 0.15)));
    canvas.fill(face, navy);
    canvas.clipped(face, [&] {
        const Shape stub = rectangle({bar.left, bar.top, stubEdge - bar.left, bar.height});
        canvas.fill(stub, radial({-130, 0}, 130, blue, mix(navy, blue, 0.25)));
        canvas.clipped(stub, [&] { drawSunburst(canvas, {-130, 0}, 150, white.faded(0.2), 18); });
    });
    drawPerforation(canvas, {stubEdge, -39}, {stubEdge, 39}, cream.faded(0.55));
    canvas.stroke(line({8, 0}, {240, 0}), cream.faded(0.18), 1);
    drawCaption(canvas, -rowOffset, "FREE HINT");
    drawCaption(canvas, rowOffset, "NEXT TIER");
}

} // namespace

void bakeStatusBar(Jobs& jobs)
{
    addImage(jobs, "gfx/panels/frequentFlyerStatusPanel.png", {510, 91}, drawBar);
}

} // namespace roamly::bake
