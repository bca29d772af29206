// The launch screen, whose plane, marker and postcard shadow the other screens borrow.
#include "bake/kit/image.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

namespace roamly::bake {
namespace {

using namespace palette;

/// The postcard that lies on it covers 0.79 of its width.
void drawPostcardShadow(Canvas& canvas)
{
    canvas.shadow(rectangle(box(0, 0, 474, 327), 4),
                  {.blur = 20, .offset = {0, 10}, .color = darker(navy, 0.5).faded(0.6)});
}

/// The game lays a coin over the lower right corner.
void drawWelcome(Canvas& canvas)
{
    const Rect band{-219, -170, 438, 170};
    canvas.clipped(rectangle(band, 14), [&] {
        canvas.fill(vertical(band, darker(blue, 0.5), blue));
        drawSunburst(canvas, {0, 10}, 330, white.faded(0.2), 20);
    });
    canvas.placed({.at = {0, -85}, .rotation = -3}, [&] {
        canvas.outlined(capsule(box(0, 34, 320, 62)), vertical(0, 65, lighter(gold, 0.4), gold),
                        cream, 3);
        drawText(canvas, "ROAMLY", {0, 34},
                 {.font = Font::displayHeavy, .size = 54, .tracking = 0.2});
        drawText(canvas, "Quonder", {-6, -32},
                 {.font = Font::script, .size = 72, .color = cream, .outline = 3, .drop = 3});
    });
    drawText(canvas, "Welcome aboard!", {-204, 52},
             {.font = Font::script, .size = 42, .align = Align::left, .maxWidth = 262});
    drawParagraph(canvas, "Sit back while the crew gets today's puzzles ready for you.",
                  {-204, 88, 250, 78}, {.font = Font::body, .size = 21, .align = Align::left});
}

/// Nose down.
void drawPlane(Canvas& canvas)
{
    canvas.outlined(planeShape({}, 54, 90), navy, white, 2.5);
}

void addStatusSign(Jobs& jobs, const std::string& name, const char* words, Color color)
{
    addImage(jobs, name, {150, 50}, [=](Canvas& canvas) {
        const Rect label = drawLuggageTag(canvas, inset(canvas.bounds(), 6), color);
        drawText(canvas, words, label.centre(),
                 {.size = 19, .color = white, .tracking = 0.06, .maxWidth = label.width});
    });
}

} // namespace

void bakeLaunch(Jobs& jobs)
{
    addImage(jobs, "gfx/misc/postCardDropShadow.png", {600, 438}, drawPostcardShadow);
    addImage(jobs, "gfx/panels/loadingPanelGraphics.png", {440, 340}, drawWelcome);
    addImage(jobs, "gfx/misc/newPlane.png", {64, 64}, drawPlane);
    addImage(jobs, "gfx/misc/destinationBullsEye.png", {24, 24}, drawBullsEye);
    addStatusSign(jobs, "gfx/misc/loadingNotReady.png", "BOARDING", orange);
    addStatusSign(jobs, "gfx/misc/loadingReady.png", "READY!", green);
}

} // namespace roamly::bake
