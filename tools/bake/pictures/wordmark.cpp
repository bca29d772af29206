/*
 * Letters the two words around one centre, tilted and scaled together by the outer placement.
 */
#include "bake/pictures/wordmark.h"

#include "bake/kit/lettering.h"
#include "bake/kit/palette.h"

namespace roamly::bake {
namespace {

using namespace palette;

/// The second word is lettered as a found word, in its highlight.
void drawFoundWord(Canvas& canvas)
{
    const Rect highlight = box(0, 0, 404, 82);
    canvas.shadow(capsule(highlight), {.blur = 12, .offset = {0, 7}});
    canvas.outlined(capsule(highlight), vertical(highlight, lighter(gold, 0.4), gold), cream, 4);
    // A gloss from y = -34 to -10, inside the upper half of the highlight, which spans -41 to 41.
    canvas.fill(capsule(box(0, -22, 366, 24)), white.faded(0.22));
    drawText(canvas, "ROAMLY", {},
             {.font = Font::displayHeavy, .size = 72, .tracking = 0.16, .maxWidth = 346});
}

} // namespace

void drawWordmark(Canvas& canvas, Point centre, double scale)
{
    canvas.placed({.at = centre, .scale = scale, .rotation = -4}, [&] {
        // Drawn first, so the script word lies over the top edge of the highlight, at 38 - 41 =
        // -3.
        canvas.placed({.at = {0, 38}}, [&] { drawFoundWord(canvas); });
        drawText(canvas, "Quonder", {-8, -42},
                 {.font = Font::script, .size = 88, .color = cream, .outline = 4, .drop = 4});
    });
}

} // namespace roamly::bake
