// The frequent-flyer status bar: a membership card with the badge on its tear-off.

#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

namespace roamly::bake {
namespace {

using namespace palette;

constexpr double tearOffEdge = -6;
constexpr double rowOffset = 21;
/// Left clear at the top of the picture, where the puzzle's title line comes close.
constexpr double headroom = 7;

void drawCaption(Canvas& canvas, double y, std::string_view goal)
{
    drawText(canvas, "MILES TO", {9, y - 6},
             {.size = 14, .color = lighter(sky, 0.7), .align = Align::left, .tracking = 0.08});
    drawText(canvas, goal, {9, y + 9},
             {.size = 19, .color = gold, .align = Align::left, .maxWidth = 93});
}

void drawBar(Canvas& canvas)
{
    const Rect picture = canvas.bounds();
    const Rect bar{picture.left, picture.top + headroom, picture.width, picture.height - headroom};
    const Shape face = rectangle(inset(bar, 1.5), 15);
    canvas.fill(rectangle(bar, 16.5), vertical(bar, lighter(gold, 0.45), darker(gold, 0.15)));
    canvas.fill(face, navy);
    canvas.clipped(face, [&] {
        const Shape tearOff = rectangle({bar.left, bar.top, tearOffEdge - bar.left, bar.height});
        canvas.fill(tearOff, radial({-130, 0}, 130, blue, mix(navy, blue, 0.25)));
        canvas.clipped(tearOff, [&] {
            drawSunburst(canvas, {-130, 0}, 150, white.faded(0.2), 18);
        });
    });
    drawPerforation(canvas, {tearOffEdge, -32}, {tearOffEdge, 39}, cream.faded(0.55));
    canvas.stroke(line({8, 2}, {240, 2}), cream.faded(0.18), 1);
    drawCaption(canvas, -rowOffset, "FREE HINT");
    drawCaption(canvas, rowOffset, "NEXT TIER");
}

/// Hides the captions and the figures while a hint can be claimed.
void drawClaimCover(Canvas& canvas)
{
    const Rect cover = canvas.bounds();
    canvas.fill(
        rectangle({cover.left, cover.top + headroom, cover.width, cover.height - headroom}, 14),
        navy);
}

} // namespace

void bakeStatusBar(Jobs& jobs)
{
    addImage(jobs, "gfx/panels/frequentFlyerStatusPanel.png", {510, 91}, drawBar);
    addImage(jobs, "gfx/panels/claimHintCover.png", {250, 88}, drawClaimCover);
}

} // namespace roamly::bake
