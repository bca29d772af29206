// The ticket wallet that holds the cards: its back behind them, its pocket in front.
#include "bake/art/home/home.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/palette.h"
#include "bake/kit/panels.h"

namespace roamly::bake::home {
namespace {

using namespace palette;

constexpr Color leather = rgb(0xB5322F);
const Pen stitches{.width = 1.8, .dashes = {7, 6}};

void drawBack(Canvas& canvas)
{
    // Runs down to 460, though the picture of 817 ends at about 408, so the lower edge with its
    // round corners is cut off.
    const Rect back{-252, -400, 504, 860};
    canvas.shadow(rectangle(back, 30), {.blur = 8, .offset = {0, 0}});
    canvas.fill(rectangle(back, 30), vertical(back, leather, darker(leather, 0.4)));
    canvas.stroke(rectangle(inset(back, 7), 24), lighter(gold, 0.4).faded(0.85), stitches);
    drawGrain(canvas);
}

/// The pocket's upper edge, which dips to leave the lowest card's label in view.
Shape lip()
{
    // An open line from left to right, at -101 by the sides and -79 in the middle.
    return path("M-252 -101 C-226 -101 -222 -79 -186 -79 H186 C222 -79 226 -101 252 -101");
}

Shape below(Shape edge)
{
    // Expects an open edge that ends on the right, as lip() does. The lines then run to the bottom
    // right, to the bottom left and back to the start; drawn the other way, the edge would make
    // the shape cross itself.
    return edge.lineTo({252, 106}).lineTo({-252, 106}).close();
}

void drawCrest(Canvas& canvas, Point centre)
{
    canvas.shadowed({.blur = 4, .offset = {0, 2}}, [&] {
        drawWings(canvas, centre, 168);
        drawEnamel(canvas, circle(centre, 24), navy, gold, 4);
    });
    canvas.fill(planeShape(centre, 30, -45), cream);
}

void drawPocket(Canvas& canvas)
{
    const Shape pocket = below(lip());
    canvas.shadow(pocket, {.blur = 5, .offset = {0, -1}});
    canvas.clipped(pocket, [&] {
        canvas.fill(cream);
        drawAirmailStripes(canvas, pocket, 18);
        // The leather begins 13 below the lip, which leaves a striped border of that height. The
        // stitches follow at 22, so 9 into the leather.
        canvas.fill(below(lip().moved({0, 13})),
                    vertical(-80, 106, lighter(leather, 0.08), darker(leather, 0.25)));
        canvas.stroke(lip().moved({0, 22}), lighter(gold, 0.4).faded(0.85), stitches);
    });
    // Drawn after the clipped block, so the pocket's outline does not cut it.
    drawCrest(canvas, {0, -18});
    const TextStyle blocked{.size = 21, .color = lighter(gold, 0.45), .tracking = 0.16};
    drawText(canvas, "ROAMLY", {-162, -18}, blocked);
    drawText(canvas, "AIRWAYS", {164, -18}, blocked);
    drawGrain(canvas);
}

} // namespace

void addEnvelope(Jobs& jobs)
{
    addImage(jobs, "gfx/panels/ticketEnvelopeBack.png", {520, 817}, drawBack);
    addImage(jobs, "gfx/panels/ticketEnvelopeFront.png", {504, 212}, drawPocket);
}

} // namespace roamly::bake::home
