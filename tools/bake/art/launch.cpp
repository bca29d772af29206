// The launch screen, whose plane, marker and postcard shadow the other screens borrow.
#include "bake/kit/image.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/kit/titles.h"

namespace roamly::bake {
namespace {

using namespace palette;

/// The postcard that lies on it covers 0.79 of its width.
void drawPostcardShadow(Canvas& canvas)
{
    // Only the shadow is painted, without a card. The picture leaves 63 units at the sides and
    // about 55 above and below, room for the blur of 20 and the drop of 10.
    canvas.shadow(rectangle(box(0, 0, 474, 327), 4),
                  {.blur = 20, .offset = {0, 10}, .color = darker(navy, 0.5).faded(0.6)});
}

/// The game lays a coin to the right of the words.
void drawWelcome(Canvas& canvas)
{
    // Runs from y = -300 to -130. The rays below are centred near its foot and reach far beyond
    // it, hence the clip.
    const Rect band{-219, -300, 438, 170};
    canvas.clipped(rectangle(band, 14), [&] {
        canvas.fill(vertical(band, darker(blue, 0.5), blue));
        drawSunburst(canvas, {0, -120}, 330, white.faded(0.2), 20);
    });
    drawWordmark(canvas, band.centre(), 0.8);
    // Starts at x = -204 and may grow to 52, and the paragraph below ends at 46, which keeps the
    // right-hand side free.
    drawText(
        canvas, "Welcome aboard!", {-204, -84},
        {.font = Font::script, .size = 42, .color = red, .align = Align::left, .maxWidth = 256});
    drawParagraph(canvas, "Sit back while the crew gets today's puzzles ready for you.",
                  {-204, -48, 250, 78},
                  {.font = Font::bodyMedium, .size = 21, .align = Align::left});
}

/// The game flies its plane across this.
void drawFlightSky(Canvas& canvas)
{
    // As wide as the whole panel, 456, so the strip runs from edge to edge.
    const Rect area{-228, 50, 456, 140};
    canvas.clipped(rectangle(area), [&] {
        canvas.fill(vertical(area, lighter(sky, 0.4), lighter(sky, 0.8)));
        // The sun and its rays are centred on the strip's lower edge, so the clip leaves only the
        // upper half, a sun on the horizon. The two large clouds then cover part of it.
        drawSunburst(canvas, {0, 190}, 280, white.faded(0.5), 18);
        canvas.fill(circle({0, 190}, 46), lighter(gold, 0.3));
        drawCloud(canvas, {-150, 196}, 230, 1);
        drawCloud(canvas, {156, 196}, 220, 2);
        drawCloud(canvas, {-96, 82}, 62, 3, white.faded(0.8));
        drawCloud(canvas, {120, 78}, 50, 0, white.faded(0.8));
    });
    // Drawn after the clip has ended, since the rules straddle the strip's edges and would lose
    // half of their 4 units inside it.
    for (const double y : {area.top, area.bottom()})
        canvas.fill(rectangle(box(0, y, area.width, 4)), gold);
}

void drawTearOff(Canvas& canvas)
{
    drawPerforation(canvas, {-214, 207}, {214, 207});
    constexpr std::pair<const char*, const char*> fields[] = {
        {"FLIGHT", "QR 001"}, {"SEAT", "Window"}, {"BOUND FOR", "Anywhere"}};
    // Three columns 142 apart, at -146, -4 and 138, which keeps them nearly centred. A fourth
    // field would fall outside the panel.
    double x = -146;
    for (const auto& [caption, entry] : fields) {
        drawText(canvas, caption, {x, 230}, {.size = 14, .color = slate, .tracking = 0.14});
        drawText(canvas, entry, {x, 256}, {.size = 28});
        x += 142;
    }
}

// The parts are stacked without touching: the welcome ends at y = 30, the sky fills 50 to 190, and
// the perforation follows at 207.
void drawBoardingPass(Canvas& canvas)
{
    drawWelcome(canvas);
    drawFlightSky(canvas);
    drawTearOff(canvas);
}

/// Nose down, and small enough to clear the names of the cities on the flight map.
void drawPlane(Canvas& canvas)
{
    // The 90 turns the shape's nose downwards.
    canvas.outlined(planeShape({}, 35, 90), navy, white, 2);
}

// The job keeps a copy of the pointer and not of the words, so `words` has to outlive it, as the
// literals below do.
void addStatusSign(Jobs& jobs, const std::string& name, const char* words, Color color)
{
    addImage(jobs, name, {150, 50}, [=](Canvas& canvas) {
        // The tag returns the part of itself meant for lettering. Centring the words there and
        // limiting them to its width keeps them off the rest of the tag.
        const Rect label = drawLuggageTag(canvas, inset(canvas.bounds(), 6), color);
        drawText(canvas, words, label.centre(),
                 {.size = 19, .color = white, .tracking = 0.06, .maxWidth = label.width});
    });
}

} // namespace

// Painters that need nothing but a canvas are handed over as they are. The two signs go through a
// helper because they differ in words and colour.
void bakeLaunch(Jobs& jobs)
{
    addImage(jobs, "gfx/misc/postCardDropShadow.png", {600, 438}, drawPostcardShadow);
    addImage(jobs, "gfx/panels/loadingPanelGraphics.png", {456, 600}, drawBoardingPass);
    addImage(jobs, "gfx/misc/newPlane.png", {64, 64}, drawPlane);
    addImage(jobs, "gfx/misc/destinationBullsEye.png", {24, 24}, drawBullsEye);
    addStatusSign(jobs, "gfx/misc/loadingNotReady.png", "BOARDING", orange);
    addStatusSign(jobs, "gfx/misc/loadingReady.png", "READY!", green);
}

} // namespace roamly::bake
