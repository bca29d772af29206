// The panels that show a solve time: Fun Pack, replay, bonus and inflight.
#include "bake/art/completion/poster.h"
#include "bake/kit/emoji.h"

namespace roamly::bake::completion {
namespace {

using namespace palette;

// With the origin in the middle, this sheet begins at -530, whereas the card of the taller variant
// begins at -534. Panels drawn on it must therefore cut their card to the canvas, or its rounded
// top corners would be lost.
constexpr Size shortSheet{769, 1060};
// The perforation of the Fun Pack and replay panels. Cream starts 14 units above it and the clouds
// rest 20 above that.
constexpr double tearOffTop = 110;
constexpr Color sunset = rgb(0xFFCF7A);

/// The lower part of the Fun Pack and replay panels: a luggage tag for the time.
void drawTimeTearOff(Canvas& canvas, Color haze)
{
    // Has to be the last part of the print: the clouds and the cream cover the lower ends of the
    // figures and of the sky, which runs on to the perforation. The haze tints the back row, so
    // the caller passes a colour from its own sky.
    drawCloudBank(canvas, tearOffTop - 34, cream, mix(haze, cream, 0.6));
    canvas.fill(rectangle(strip(tearOffTop - 14, cardBottom)), cream);
    drawText(canvas, "Your time", {0, 158}, {.font = Font::script, .size = 46, .color = orange});
    // Stays blank for the time, between the heading and the caption.
    drawLuggageTag(canvas, box(0, 268, 410, 140));
    drawCaption(canvas, "THANK YOU FOR FLYING WITH US", {0, 370}, 16, slate);
    drawAirmailStripes(canvas, rectangle(strip(cardBottom - 14, cardBottom)));
}

void drawFunPack(Canvas& canvas, Variant variant)
{
    // Cuts a card top of -534 to -530, while -512 is left as it is. The headline is placed from
    // the cut area, so it comes to -427.5 or -418.5.
    const Rect area = cardArea(variant).intersection(canvas.bounds());
    drawTicket(canvas, area, {tearOffTop}, [&] {
        drawSky(canvas, strip(area.top, tearOffTop), berry, sunset, {-105, -190});
        drawConfetti(canvas, inset(strip(area.top, 20), 16), 44);
        drawHeadline(canvas, "Fun Pack\nComplete!", {0, (area.top - 325) / 2}, 74);
        drawVelsa(canvas, {140, 96}, 400, Pose::present, true);
        drawEmoji(canvas, "🎁", {-150, 8}, 88);
        drawEmoji(canvas, "🧳", {-62, 14}, 96);
        drawTimeTearOff(canvas, sunset);
    });
}

void drawReplay(Canvas& canvas, Variant variant)
{
    // The same cut to the short sheet as for the Fun Pack, and needed for the same reason.
    const Rect area = cardArea(variant).intersection(canvas.bounds());
    drawTicket(canvas, area, {tearOffTop}, [&] {
        drawSky(canvas, strip(area.top, tearOffTop), darker(teal, 0.15), rgb(0xBDEBDD),
                {120, -120});
        // Ends at -316, so the scraps stay around the headline and off the airliner and the stamp.
        drawConfetti(canvas, inset(strip(area.top, -300), 16), 14);
        drawCloud(canvas, {-196, -176}, 130, 1, white.faded(0.85));
        drawClimbingAirliner(canvas, {-112, -232}, 230);
        drawHeadline(canvas, "Smooth\nLanding!", {0, (area.top - 325) / 2}, 74);
        drawPassportStamp(canvas, {-120, -62}, 84, "SOLVED", "ONCE MORE", navy);
        drawBrannic(canvas, {142, 96}, 400, Pose::salute, true);
        drawTimeTearOff(canvas, teal);
    });
}

void drawBonus(Canvas& canvas, Variant variant)
{
    // The rays of the sky and the stopwatch share this centre, so the light seems to come from
    // behind the dial.
    constexpr Point dial{-122, -191};
    constexpr double loungeTop = 52;
    const Rect area = cardArea(variant);
    drawTicket(canvas, area, {}, [&] {
        drawSky(canvas, strip(area.top, -30), darker(purple, 0.2), rgb(0xF2A9B8), dial);
        drawConfetti(canvas, inset(strip(area.top, -90), 16), 34);
        drawHeadline(canvas, "Bonus Puzzle\nSolved!", {0, (area.top - 335) / 2}, 68);
        drawVelsa(canvas, {132, 10}, 345, Pose::cheer, true);
        // Drawn over the figure, whose lower end sinks into the clouds, but before the stopwatch,
        // which stays whole.
        drawCloudBank(canvas, -46, cream, mix(purple, cream, 0.7));
        // Starts 2 units above the end of the sky, so that no gap can show between them.
        canvas.fill(rectangle(strip(-32, loungeTop)), cream);
        drawStopwatch(canvas, dial, 120);
        drawCaption(canvas, "YOUR TIME", dial - Point{0, 54}, 16, purple);

        drawSky(canvas, strip(loungeTop, cardBottom), mix(navy, blue, 0.4), navy, {0, 190});
        // Its middle lies 10 below the edge of the lower sky, so the ribbon straddles the change
        // from cream to blue.
        drawRibbon(canvas, box(0, loungeTop + 10, 440, 58), "FREQUENT FLYER PERK", purple);
    });
}

void drawMagazinePage(Canvas& canvas, Variant variant)
{
    drawTicket(canvas, cardArea(variant), {}, [&] {
        canvas.fill(vertical(-520, -160, rgb(0xC4E6F5), cream));
        drawSunburst(canvas, {0, -425}, 300, white.faded(0.8), 20);
        // Begins in the cream with which the gradient above ends, so the two fills meet without a
        // visible line.
        drawSky(canvas, strip(120, cardBottom), cream, rgb(0x6DBFE3), {0, cardBottom});
        drawCloudBank(canvas, cardBottom - 6, white, rgb(0xCDE9F6));
    });
}

/// Lies over the page and the pack's picture.
void drawMagazineFrame(Canvas& canvas, Variant /*variant*/)
{
    const Rect picture = box(0, 20, 420, 280);
    canvas.shadowed({.blur = 6, .offset = {0, 3}}, [&] {
        // A border with an open middle: it reaches 13 units outside the picture and overlaps it by
        // 1, which hides the picture's edge. The hole must stay unpainted for the picture to show
        // through.
        canvas.fill(rectangle(inset(picture, -13), 4).minus(rectangle(inset(picture, 1))), white);
    });
    // The sign mirrors both place and tilt, for a strip of tape on either upper corner and two
    // stars on either side. The row between the inner stars is left free under the caption.
    for (const double side : {-1, 1}) {
        const Shape tape = rectangle(box(0, 0, 84, 26), 2).rotated(side * 38);
        canvas.fill(tape.moved({side * (picture.right() - 2), picture.top}), gold.faded(0.85));
        drawStar(canvas, {side * 150, -425}, 22);
        drawStar(canvas, {side * 196, -425}, 14);
    }
    drawCaption(canvas, "IT TOOK YOU", {0, -479}, 22, orange);

    // Its upper edge falls at 159, one unit above the picture's bottom, so it covers the frame's
    // lower border and must come after it.
    drawRibbon(canvas, box(0, picture.bottom() + 28, 400, 58), "INFLIGHT MAGAZINE", berry);
    drawHeadline(canvas, "What a trip!", {-52, 286}, 66, 350);
    drawBrannicHead(canvas, {178, 300}, 130);
}

void drawMilesBadge(Canvas& canvas)
{
    const Paint brass = vertical(-120, 120, lighter(gold, 0.5), darker(gold, 0.08));
    // One outline serves for the shadow and the metal, so their points coincide.
    const Shape seal = star({}, 136, 28, 0.89);
    canvas.shadow(seal, {.blur = 6, .offset = {0, 3}});
    canvas.outlined(seal, brass, darker(gold, 0.35), 1.5);
    drawEnamel(canvas, circle({}, 108), blue, cream, 4);
    drawTextOnArc(canvas, "FREQUENT FLYER", {}, 84, {.size = 18, .color = cream, .tracking = 0.06});
    // The number is painted into the badge and not passed in, so another award needs a picture of
    // its own.
    drawText(canvas, "500", {0, 3},
             {.font = Font::displayHeavy, .size = 90, .color = white, .outline = 3, .drop = 4});
    // At 236 units it is wider than the enamel's 216, so its ends reach over the brass. It goes on
    // last to lie across both.
    drawRibbon(canvas, box(0, 76, 236, 58), "MILES");
}

} // namespace

void addTimePanels(Jobs& jobs)
{
    // The two short sheets belong to the drawings that cut their card to the canvas. The others
    // use the full card and need the taller screen size.
    addSheets(jobs, "gfx/panels/congratulationsPanel7.png", shortSheet, drawFunPack);
    addSheets(jobs, "gfx/panels/congratulationsPanel8.png", shortSheet, drawReplay);
    addSheets(jobs, "gfx/panels/congratulationsPanel4.png", screenSize, drawBonus);
    addSheets(jobs, "gfx/panels/fullPanel.png", screenSize, drawMagazinePage);
    addSheets(jobs, "gfx/panels/congratulationsPanel5.png", screenSize, drawMagazineFrame);
    addImage(jobs, "gfx/panels/fiveHundredMiles.png", {290, 290}, drawMilesBadge);
}

} // namespace roamly::bake::completion
