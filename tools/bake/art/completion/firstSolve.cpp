// The first-solve panel: a boarding pass with a sunrise, the miles, an airfield and room for the
// flight map.
#include "bake/art/completion/poster.h"

namespace roamly::bake::completion {
namespace {

using namespace palette;

// The title band spans these two heights, and its gold edging reaches 3 units past both. The
// sunrise stops at the upper one, and the miles field starts at -302, just where the lower edging
// ends.
constexpr double titleTop = -352;
constexpr double titleBottom = -305;
constexpr double counterY = -224;
// Its bottom comes to 96, where the runway ends as well, and its sides stay 14 units inside the
// card's.
constexpr Rect airfield{-245, -126, 490, 222};
constexpr double horizon = 58;

// Only the top differs between variants, so the confetti and the airliner hang from it while the
// sun and clouds keep to the title band. The headline takes the middle of the two, 17 lower: a top
// of -534 gives -426, a top of -512 gives -415.
void drawSunrise(Canvas& canvas, double top)
{
    const Rect area = strip(top, titleTop);
    drawSky(canvas, area, rgb(0x1B62AB), rgb(0x72C8E8), {0, titleTop + 10});
    // This fill has no shape of its own, and a glow of radius 190 reaches down to -162. The title
    // band and the miles field must be painted later to cover what spills below the sky.
    canvas.fill(radial({0, titleTop}, 190, rgb(0xFFE9A0).faded(0.9), rgb(0xFFE9A0).faded(0)));
    drawConfetti(canvas, {-245, top + 14, 490, 90}, 16);
    drawClimbingAirliner(canvas, {140, top + 41}, 138);
    drawCloudBank(canvas, titleTop, white, rgb(0xC9E7F6));
    // Narrow enough for the arrival's postcard to cover it.
    drawHeadline(canvas, "Congratulations!", {0, (top + titleTop) / 2 + 17}, 70, 444);
}

void drawTitleBand(Canvas& canvas)
{
    canvas.fill(rectangle(strip(titleTop - 3, titleBottom + 3)), gold);
    canvas.fill(rectangle(strip(titleTop, titleBottom)), navy);
}

/// The right one of the pair of wings between which the miles are counted.
void drawWing(Canvas& canvas)
{
    // Ordered from the lowest, shortest feather to the long upper one, since a later feather
    // overlaps those before it. The enamel disc then hides the roots, which start near x 146.
    constexpr const char* feathers[] = {
        "M146 8Q166 13 188 9Q183 28 161 26Q150 24 146 18Z",
        "M146-4Q180-2 209-11Q205 12 178 13Q156 14 146 9Z",
        "M146-12Q190-16 226-34Q226-9 194-4Q166 0 146 0Z",
    };
    for (const char* feather : feathers)
        canvas.outlined(path(feather), vertical(-30, 26, lighter(gold, 0.45), gold),
                        darker(gold, 0.3), 1);
    drawEnamel(canvas, circle({148, 3}, 14), red, gold, 3);
    canvas.fill(star({148, 3.5}, 9), cream);
}

// The cream ends at -140, next to the perforation at -141. The rays need the clip, because a
// radius of 250 about the counter would reach well into the sunrise and the airfield.
void drawMilesField(Canvas& canvas)
{
    canvas.fill(rectangle(strip(titleBottom + 3, -140)), cream);
    canvas.clipped(rectangle(strip(titleBottom + 3, -140)), [&] {
        drawSunburst(canvas, {0, counterY}, 250, gold.faded(0.3), 20);
    });
    // The wing is drawn well to the right of its own origin, so mirroring about x 0 yields the
    // left one. The discs' inner edges lie at 134 on both sides, which keeps some 268 units clear
    // for the figures.
    for (const bool isLeft : {false, true})
        canvas.placed({.at = {0, counterY}, .mirrored = isLeft}, [&] { drawWing(canvas); });
    drawText(canvas, "You earned", {0, -283}, {.font = Font::script, .size = 28, .color = orange});
    drawCaption(canvas, "FREQUENT FLYER MILES", {0, -168}, 20, blue);
}

void drawTerminal(Canvas& canvas)
{
    const Color glass = rgb(0x5FA9CF);
    // Moving the origin to the horizon lets heights count from the ground: 0 is the foot and
    // negative values go up.
    canvas.placed({.at = {-168, horizon}}, [&] {
        canvas.fill(path("M-46 0L-43-36H-33L-30 0Z"), white);
        canvas.fill(path("M-50-36L-53-47H-23L-26-36Z"), blue);
        canvas.fill(rectangle(box(-38, -49, 36, 4), 2) + rectangle(box(-38, -35, 28, 3), 1), red);
        canvas.stroke(line({-38, -51}, {-38, -59}), navy, 1.2);

        canvas.fill(path("M-22 0V-17Q24-34 70-17V0Z"), glass);
        for (double x = -12; x < 70; x += 12)
            canvas.stroke(line({x, 0}, {x, -20}), white.faded(0.7), 1);
        // The roof comes last, to cover the curved top of the glass and the upper ends of the
        // outer bars.
        canvas.fill(path("M-30-19Q24-40 78-19L70-14Q24-29-22-14Z"), white);
    });
}

void drawAirfield(Canvas& canvas)
{
    canvas.clipped(rectangle(airfield, 16), [&] {
        canvas.fill(linear({0, airfield.top}, {0, horizon},
                           {{0, rgb(0xD5EDF7)}, {0.55, rgb(0xF4F6E8)}, {1, rgb(0xFFE0A3)}}));
        // The stops at 0.6 and 0.61 all but meet, which gives the sun a crisp rim at 78 units,
        // with a halo fading out to 130. The hills and the ground cover its lower part.
        canvas.fill(radial({150, 10}, 130,
                           {{0.6, rgb(0xFFD775)}, {0.61, gold.faded(0.25)}, {1, gold.faded(0)}}));
        canvas.fill(path("M-245 58V34Q-190 14-130 32T-20 30T110 34T245 22V58Z"), rgb(0xAFD3B8));
        canvas.fill(path("M-245 58V46Q-120 36-40 48T245 42V58Z"), rgb(0x84BF95));
        drawTerminal(canvas);

        canvas.fill(rectangle(strip(horizon, 66)), rgb(0x5BA574));
        canvas.fill(rectangle(strip(66, 96)), vertical(66, 96, slate, darker(slate, 0.25)));
        canvas.stroke(line({-240, 84}, {245, 84}), cream.faded(0.8),
                      {.width = 2.5, .dashes = {22, 16}, .sharp = true});
        canvas.placed({.at = {-22, 46}, .rotation = -9}, [&] { drawAirliner(canvas, {}, 128); });
    });
    // Stroked outside the clip so that the line keeps its full width. Inset by 1, with a corner of
    // 15 instead of 16, its outer edge falls on the airfield's own.
    canvas.stroke(rectangle(inset(airfield, 1), 15), navy, 2);
}

void drawPanel(Canvas& canvas, Variant variant)
{
    const Rect area = cardArea(variant);
    // The title band follows the sunrise and the miles field because it hides the undersides of
    // the clouds and the seam between the two. The perforation is added by drawTicket after all of
    // this.
    drawTicket(canvas, area, {-141}, [&] {
        drawSunrise(canvas, area.top);
        drawMilesField(canvas);
        drawTitleBand(canvas);
        drawAirfield(canvas);
    });
}

} // namespace

void addFirstSolve(Jobs& jobs)
{
    addSheets(jobs, "gfx/panels/congratulationsPanel1.png", screenSize, drawPanel);

    addImage(jobs, "gfx/misc/brannicCutout.png", {174, 270}, [](Canvas& canvas) {
        drawBrannic(canvas, {0, 130}, 260, Pose::wave, true);
    });
    addImage(jobs, "gfx/misc/velsaCutout3.png", {132, 205}, [](Canvas& canvas) {
        drawVelsa(canvas, {0, 100}, 198, Pose::cheer);
    });
    addImage(jobs, "gfx/misc/newDestinationStar.png", {258, 240}, [](Canvas& canvas) {
        // Half of the 24-unit stroke falls outside the star, for a white rim about 12 wide. The
        // coloured star then covers the inner half, so this has to come first.
        canvas.stroke(star({0, 10}, 112), white, 24);
        drawStar(canvas, {0, 10}, 112, rgb(0xF0564A));
    });
}

} // namespace roamly::bake::completion
