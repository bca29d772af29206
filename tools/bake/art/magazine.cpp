// The inflight magazine's cover, and the paper that its lists and pages are printed on.
#include "bake/kit/buttons.h"
#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

namespace roamly::bake {
namespace {

using namespace palette;

// Width of the page's pictures, which are cut to one width so that the pieces line up when
// stacked.
constexpr double sheetWidth = 520;
// Leaves 12 units on either side of the sheet for the paper's soft shadow.
constexpr double paperWidth = 496;

// Paints past the cover's edges and relies on the caller's clip. The crew are placed at y = 232,
// though the cover ends at 165, so they are cut off by its lower edge.
void drawCoverView(Canvas& canvas, const Rect& cover)
{
    canvas.fill(linear({0, cover.top}, {0, cover.bottom()},
                       {{0, rgb(0x1B4F8F)}, {0.5, rgb(0x4BA3D6)}, {0.85, rgb(0xFFDFA3)}}));
    drawSunburst(canvas, {0, 125}, 340, white.faded(0.3), 22);
    // The gradient starts at the top of the disc, 125 - 62 = 63.
    canvas.fill(circle({0, 125}, 62), vertical(63, 150, rgb(0xFFF2BE), gold));
    drawCloud(canvas, {-175, 150}, 230, 1, rgb(0xFFE9D2));
    drawCloud(canvas, {170, 146}, 220, 2, rgb(0xFFE9D2));
    drawCloud(canvas, {-50, 176}, 210, 0);
    drawCloud(canvas, {90, 180}, 200, 3);
    canvas.placed({.at = {0, 44}, .rotation = -9}, [&] { drawAirliner(canvas, {}, 215); });
    drawBrannic(canvas, {-182, 232}, 250, Pose::present);
    drawVelsa(canvas, {182, 232}, 245, Pose::wave, true);
}

// The shadow goes down before the clip, which would cut it off. The title and ribbon come after
// it, free of the edge: the ribbon reaches y = 177 and so hangs 12 below the cover.
void drawCover(Canvas& canvas)
{
    const Rect cover = box(0, -4, 472, 338);
    const Shape outline = rectangle(cover, 14);
    canvas.shadow(outline, {.blur = 5, .offset = {0, 2}});
    canvas.clipped(outline, [&] { drawCoverView(canvas, cover); });
    drawText(canvas, "Inflight", {-8, -112},
             {.font = Font::script, .size = 96, .color = cream, .outline = 3, .drop = 4});
    drawText(canvas, "MAGAZINE", {0, -34},
             {.size = 28, .color = gold, .tracking = 0.34, .outline = 2.5});
    drawRibbon(canvas, box(0, 152, 350, 50), "Pick a puzzle pack");
}

/// A ticket, with a mount for the pack's picture on its right.
void drawPackRow(Canvas& canvas, bool down)
{
    const Rect ticket = box(0, -2, 466, 112);
    const Shape outline = rectangle(ticket, 12);
    // A pressed ticket has its shadow drawn in from 2.5 to 0.5, as if it lay closer to the page.
    canvas.shadow(outline, {.blur = 4, .offset = {0, down ? 0.5 : 2.5}});
    canvas.fill(outline, down ? mix(white, gold, 0.4) : white);
    canvas.clipped(outline, [&] {
        // A square strip along the left edge; the clip rounds its corners to match the ticket.
        drawAirmailStripes(canvas, rectangle({ticket.left, ticket.top, 7, ticket.height}), 10);
    });
    // The tear line at x = 45 parts the words from the mount, which takes up 56 to 226.
    drawPerforation(canvas, {45, ticket.top + 8}, {45, ticket.bottom() - 8});
    canvas.fill(rectangle(box(141, -2, 170, 98), 2), navy);
}

/// Paper between two heights. An end beyond the picture joins the next piece of the page.
void drawPaper(Canvas& canvas, double top, double bottom)
{
    // An end outside the picture also puts its rounded corners and the shadow of that edge out of
    // sight, so the seam between two pieces stays straight.
    const Shape paper = rectangle({-paperWidth / 2, top, paperWidth, bottom - top}, 16);
    canvas.shadow(paper, {.blur = 8, .offset = {0, 2}});
    canvas.fill(paper, cream);
}

void drawPictureMount(Canvas& canvas, double y)
{
    canvas.fill(rectangle(box(0, y, 464, 265), 2), navy);
}

void drawPageTop(Canvas& canvas)
{
    // The picture ends at 278, so the paper up to 400 runs off its foot and continues in the next
    // piece.
    drawPaper(canvas, -226, 400);
    drawPictureMount(canvas, -77);
    drawPerforation(canvas, {-230, 220}, {230, 220});
    // The plane on the left keeps heading 0 and the one on the right is turned by 180, so they
    // face each other.
    for (const double side : {-1, 1})
        canvas.fill(planeShape({side * 172, 251}, 34, side < 0 ? 0 : 180), red);
}

void drawActivity(Canvas& canvas, bool down)
{
    // Both ends lie far outside a picture 110 high, so these rows can be stacked in any number
    // between top and bottom.
    drawPaper(canvas, -200, 200);
    // When pressed, the tag sinks by 2 while its shadow's drop shrinks from 4 to 1, which closes
    // the gap between them.
    const Rect tag = box(0, down ? 2 : 0, 460, 84);
    canvas.shadow(rectangle(inset(tag, 22, 2), 10), {.blur = 5, .offset = {10, down ? 1. : 4.}});
    drawLuggageTag(canvas, tag, down ? gold : lighter(gold, 0.42));
}

void drawPageBottom(Canvas& canvas)
{
    // The picture ends at 230, which leaves 16 units below the paper for its shadow.
    constexpr double end = 214;
    drawPaper(canvas, -400, end);
    drawPictureMount(canvas, -72);
    // The clip has the paper's own radius, so the stripes follow its lower corners. Its upper
    // corners at y = 0 do not matter, because the stripes fill only the last 11 units.
    canvas.clipped(rectangle({-paperWidth / 2, 0, paperWidth, end}, 16), [&] {
        drawAirmailStripes(canvas, rectangle({-paperWidth / 2, end - 11, paperWidth, 11}));
    });
}

} // namespace

void bakeMagazine(Jobs& jobs)
{
    addImage(jobs, "gfx/panels/inflightMagazineLabel.png", {490, 360}, drawCover);
    addButton(jobs, "gfx/btn/inflightMagazineButton.png", {476, 122}, drawPackRow);

    addImage(jobs, "gfx/panels/inflightPanelTop.png", {sheetWidth, 556}, drawPageTop);
    addButton(jobs, "gfx/btn/inflightButton.png", {sheetWidth, 110}, drawActivity);
    addImage(jobs, "gfx/panels/inflightPanelBottom.png", {sheetWidth, 460}, drawPageBottom);
    // Just the lower end of a sheet: in a picture 24 high the paper stops at y = 2, and its shadow
    // fades out below.
    addImage(jobs, "gfx/panels/inflightPanelShadow.png", {sheetWidth, 24},
             [](Canvas& canvas) { drawPaper(canvas, -100, 2); });
}

} // namespace roamly::bake
