// The nine prizes as tiles and captions, and the rest of a ticket's reveal.
#include "bake/art/chanceRewards/parts.h"

#include <fmt/core.h>

namespace roamly::bake::chanceRewards {
namespace {

using namespace palette;

/// Each about 60 across, around the origin.
using Sign = void (*)(Canvas&);

void drawNoAdsSign(Canvas& canvas)
{
    canvas.outlined(circle({}, 23), white, red, 6);
    drawText(canvas, "AD", {}, {.font = Font::displayHeavy, .size = 25});
    // The bar comes last and lets a little of the letters through. Its ends lie 24 from the
    // centre, on the ring of radius 23, so no gap shows between them.
    canvas.stroke(line({-17, 17}, {17, -17}), red.faded(0.85), 4);
}

void drawHintSign(Canvas& canvas)
{
    drawBulb(canvas, {}, 58);
}

void drawMilesSign(Canvas& canvas)
{
    canvas.outlined(circle({}, 25), vertical(-25, 25, sky, lighter(sky, 0.45)), gold, 4);
    canvas.outlined(planeShape({}, 42, -35), white, navy, 1.2);
}

// The tile uses the sign, figure and unit; the caption uses the sign, headline and promise. Both
// take the colour, so a prize looks the same in either image.
struct Prize {
    Sign sign;
    const char* figure;
    const char* unit;
    const char* headline;
    const char* promise;
    Color color;
};

// A prize's code is its place here, counted from 1, and the code goes into the file names. The
// ticket posters and the streak help page also ask for tiles by number, such as 6 for three hints
// and 8 for 500 miles, so reordering the rows changes those pictures too.
constexpr Prize prizes[] = {
    {drawNoAdsSign, "10", "MIN NO ADS", "10 Minutes", "free of ads, starting now", purple},
    {drawNoAdsSign, "15", "MIN NO ADS", "15 Minutes", "free of ads, starting now", teal},
    {drawNoAdsSign, "30", "MIN NO ADS", "30 Minutes", "free of ads, starting now", rgb(0x4A3C96)},
    {drawHintSign, "1", "HINT", "1 Free Hint", "for a word that hides well", berry},
    {drawHintSign, "2", "HINTS", "2 Free Hints", "for words that hide well", rgb(0xDD7420)},
    {drawHintSign, "3", "HINTS", "3 Free Hints", "for words that hide well", red},
    {drawMilesSign, "250", "MILES", "250 Miles", "closer to your next hint", green},
    {drawMilesSign, "500", "MILES", "500 Miles", "closer to your next hint", blue},
    {drawMilesSign, "1000", "MILES", "1,000 Miles", "closer to your next hint", navy},
};

// The disc takes x -214 to -90, and the words, centred on 68 and at most 284 wide, start no
// further left than -74, so a long headline shrinks before it can touch the disc.
void drawCaption(Canvas& canvas, const Prize& prize)
{
    canvas.clipped(circle({-152, 0}, 62), [&] {
        drawRadiance(canvas, {-152, 0}, 70, prize.color);
    });
    canvas.stroke(circle({-152, 0}, 62), gold, 5);
    // Signs are about 60 across, so 1.55 makes them about 93 inside a disc of 124.
    canvas.placed({{-152, 0}, 1.55}, [&] { prize.sign(canvas); });
    drawText(canvas, prize.headline, {68, -17},
             {.font = Font::displayHeavy, .size = 58, .color = prize.color, .maxWidth = 284});
    drawText(canvas, prize.promise, {68, 33},
             {.font = Font::displayMedium, .size = 27, .maxWidth = 284});
}

void drawScratchCover(Canvas& canvas)
{
    // On its 132 by 112 canvas the foil measures 129 by 109, slightly more than a 126 by 106 prize
    // tile, so it hides the whole tile when centred on it.
    const Shape foil = rectangle(inset(canvas.bounds(), 1.5), 14);
    const Color silver = rgb(0xB4C0CC);
    canvas.clipped(foil, [&] {
        canvas.fill(linear({-66, -56}, {66, 56},
                           {{0, lighter(silver, 0.6)},
                            {0.35, silver},
                            {0.5, lighter(silver, 0.7)},
                            {0.7, silver},
                            {1, darker(silver, 0.12)}}));
        // Each scratch line leans 60 to the right on its way up. The first therefore starts at x
        // -120, well outside the foil, to reach -60 at the top and hatch the upper left corner as
        // well.
        for (double x = -120; x < 120; x += 9)
            canvas.stroke(line({x, 60}, {x + 60, -60}), white.faded(0.16), 2);
    });
    canvas.stroke(foil, darker(silver, 0.3), 2);
    canvas.stroke(circle({0, -11}, 29), slate, Pen{2.5, {0, 6}});
    // The white plane lies 1.5 lower and is drawn first, so only a thin light edge shows under the
    // slate one and the mark looks pressed into the foil.
    canvas.fill(planeShape({0, -9.5}, 42, -35), white);
    canvas.fill(planeShape({0, -11}, 42, -35), slate);
    drawText(canvas, "SCRATCH", {0, 36},
             {.size = 18, .color = darker(slate, 0.2), .tracking = 0.1});
}

void drawPrizePanel(Canvas& canvas)
{
    drawCard(canvas, inset(canvas.bounds(), 12, 16), {.airmail = true});
    // The clip lies 12 further in than the card on each side, which keeps the rays off the airmail
    // border.
    canvas.clipped(rectangle(inset(canvas.bounds(), 24, 28), 12), [&] {
        drawSunburst(canvas, {0, -150}, 380, gold.faded(0.35), 24);
    });
}

void drawWinnerBadge(Canvas& canvas, const char* words, const char* ribbon, Color color)
{
    // Stretching by 1.42 makes the burst about 364 wide and leaves it 256 high. The notches, at
    // 0.84 of the radius, still lie about 10 outside the face's ellipse, so a gold rim shows all
    // round.
    const Shape burst = star({}, 128, 20, 0.84).scaled(1.42, 1);
    canvas.shadow(burst, {.blur = 7, .offset = {0, 2}});
    canvas.fill(burst, vertical(-128, 128, rgb(0xFFDE76), rgb(0xE79A1F)));
    const Shape face = ellipse({}, 142, 97);
    canvas.clipped(face, [&] { drawRadiance(canvas, {}, 150, color); });
    canvas.stroke(face, cream, Pen{5, {0, 12}});
    drawStar(canvas, {0, -76}, 24);
    drawRibbon(canvas, box(0, 84, 350, 60), ribbon, red);
    // The words go on last and may be up to 405 wide, more than the burst itself, so they can run
    // over its points on both sides.
    drawScriptTitle(canvas, words, {0, -6}, {108, darker(color, 0.25), 405});
}

} // namespace

// The code must be from 1 to 9, as it indexes the table directly. The drawing is centred on the
// origin, so callers can place, turn and scale it, as the posters do.
void drawPrizeTile(Canvas& canvas, int code)
{
    const Prize& prize = prizes[code - 1];
    const Shape tile = rectangle(box(0, 0, 122, 102), 13);
    canvas.clipped(tile, [&] {
        drawRadiance(canvas, {0, -14}, 90, prize.color);
        // The strip is wider than the tile and reaches below it; the clip trims it to the rounded
        // corners.
        canvas.fill(rectangle(box(0, 37, 126, 30)), cream);
    });
    canvas.stroke(tile, gold, 3.5);

    // Figures of three or more characters, such as "250", get a smaller sign further left and 68
    // units of width; "30" gets 50. Both layouts end at x 53: 19 + 34 and 28 + 25.
    const bool isLong = std::string_view(prize.figure).size() > 2;
    canvas.placed({{isLong ? -37.0 : -27.0, -14}, isLong ? 0.6 : 0.88},
                  [&] { prize.sign(canvas); });
    drawText(canvas, prize.figure, {isLong ? 19.0 : 28.0, -15},
             {.font = Font::displayHeavy,
              .size = 54,
              .color = white,
              .maxWidth = isLong ? 68.0 : 50.0,
              .outlineColor = darker(prize.color, 0.5),
              .drop = 2.5});
    drawText(canvas, prize.unit, {0, 36},
             {.font = Font::displayHeavy, .size = 22, .color = prize.color, .maxWidth = 106});
}

void addPrizes(Jobs& jobs)
{
    // Each code yields two images, a tile for the ticket and a caption. The lambdas copy the code,
    // so each drawing keeps its own.
    for (int code = 1; code <= std::ssize(prizes); ++code) {
        addImage(jobs, fmt::format("gfx/panels/scratcherReward{}.png", code), {126, 106},
                 [code](Canvas& canvas) { drawPrizeTile(canvas, code); });
        addImage(jobs, fmt::format("gfx/panels/rewardGraphic{}.png", code), {440, 150},
                 [code](Canvas& canvas) { drawCaption(canvas, prizes[code - 1]); });
    }
    addImage(jobs, "gfx/panels/scratcherRewardPaint.png", {132, 112}, drawScratchCover);
    addImage(jobs, "gfx/panels/instantRewardPanel.png", {500, 410}, drawPrizePanel);
    addImage(jobs, "gfx/panels/rewardWinner1.png", {451, 275},
             [](Canvas& canvas) { drawWinnerBadge(canvas, "Winner!", "YOU HAVE WON", blue); });
    addImage(jobs, "gfx/panels/rewardWinner2.png", {451, 275},
             [](Canvas& canvas) { drawWinnerBadge(canvas, "Big Winner!", "A TOP PRIZE", purple); });
}

} // namespace roamly::bake::chanceRewards
