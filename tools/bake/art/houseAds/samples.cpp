/*
 * Draws word puzzles caught halfway through, and a group of souvenirs, each around the origin so
 * that an ad can place it where it likes. The puzzles all show their words through drawTiles,
 * which turns a string into a row of tiles and a '?' into an open one. The two wheels differ only
 * in what they hand to drawWheel. Words, seats and points are separate lists matched by index, so
 * a new word needs companions of the same length. Lines are painted before the letters that sit on
 * them.
 */
#include "bake/art/houseAds/campaign.h"
#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/products/mascots.h"

namespace roamly::bake::houseAds {
namespace {

using namespace palette;

// Stands for a missing letter in the strings given to drawTiles, so a real question mark cannot be
// shown as a solved tile.
constexpr char blank = '?';

/// A row of letter tiles, in which a blank is still to be found.
void drawTiles(Canvas& canvas, std::string_view word, Point centre, double side, Color ink,
               std::size_t litTile = std::string_view::npos)
{
    // The gap between tiles is a tenth of their side: tiles of 60 stand 66 apart.
    const double step = side * 1.1;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Counts places from the middle of the row. Five letters get -2, -1, 0, 1 and 2, and four
        // get -1.5 to 1.5. An empty word draws nothing, since the loop never starts.
        const double place = static_cast<double>(i) - static_cast<double>(word.size() - 1) / 2;
        const Point at = centre + Point{place * step, 0};
        const Shape tile = rectangle(Rect::around(at, {side, side}), side * 0.2);
        const bool isBlank = word[i] == blank;
        // A darker copy, 7% of the side lower, shows beneath the tile as its thickness.
        canvas.fill(tile.moved({0, side * 0.07}), darker(ink, 0.5));
        // Being blank comes before being lit, so a lit index has no effect on an open tile. The
        // default npos matches no index and lights nothing.
        canvas.fill(tile, isBlank ? ink : i == litTile ? gold : cream);
        drawText(canvas, word.substr(i, 1), at,
                 {.size = side * 0.7, .color = isBlank ? cream.faded(0.7) : darker(ink, 0.3)});
    }
}

/// A ring of berries, with a finger's trail through the first `picked` letters of `word`.
void drawWheel(Canvas& canvas, std::string_view word, const std::vector<int>& seats,
               std::size_t picked, Color color)
{
    // The wheel sits below the origin. Its cream disc begins at 40 - 150 = -110, which leaves the
    // space above for the row of found letters.
    constexpr Point hub{0, 40};
    // A double, so that the division of the circle below is not cut to whole degrees.
    const double count = static_cast<double>(word.size());
    // Nine seats on a radius of 108 are about 74 apart, too close for berries 76 wide, so longer
    // words get berries of 60. Six seats are 108 apart and have room for the larger ones.
    const double berryRadius = word.size() > 6 ? 30 : 38;
    // Gives the place of letter i of the word, not of seat i. Seat 0 is at the top because of the
    // -90. In GARDEN the A has seat 2, so its angle is 2 * 360 / 6 - 90 = 30. The seats must be
    // the numbers from 0 to size - 1 without repeats, or two berries would share a place.
    const auto seatOf = [&](std::size_t i) {
        return hub + polar(108, seats[i] * 360 / count - 90);
    };

    canvas.shadowed({}, [&] { canvas.outlined(circle(hub, 150), cream, gold, 6); });
    // Follows the word's order, so it criss-crosses the ring. It is stroked before the berries,
    // which cover its corners. `picked` must not exceed the number of seats.
    Shape trail;
    for (std::size_t i = 0; i < picked; ++i)
        trail.lineTo(seatOf(i));
    canvas.stroke(trail, gold, 14);
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Point at = seatOf(i);
        const Color fruit = i < picked ? berry : color;
        canvas.fill(circle(at, berryRadius), radial(at - Point{10, 12}, berryRadius * 1.5,
                                                    lighter(fruit, 0.25), darker(fruit, 0.2)));
        canvas.fill(path("M0 0Q6-16 22-12Q16 3 0 0Z").moved(at - Point{0, berryRadius - 2}), green);
        drawText(canvas, word.substr(i, 1), at, {.size = berryRadius * 1.2, .color = white});
    }

    std::string found(word.substr(0, picked));
    found.resize(word.size(), blank);
    // Long words get smaller tiles: nine letters give 400 / 9, about 44, while six would give 67
    // and are held at 56.
    drawTiles(canvas, found, {0, -162}, std::min(56.0, 400 / count), color);
}

void drawShirt(Canvas& canvas)
{
    canvas.fill(path("M-30-88Q0-62 30-88L70-74L104-26L74-6L58-28L60 92L-60 92L-58-28L-74-6L-104-26"
                     "L-70-74Z"),
                vertical(-88, 92, lighter(navy, 0.15), navy));
    // Trims the neck and the cuffs just inside the edges of the cloth drawn before it.
    canvas.stroke(path("M-29-85Q0-58 29-85M101-25L76-9M-101-25L-76-9"), gold, 6);
    drawWings(canvas, {0, -18}, 96);
    canvas.outlined(circle({0, -18}, 13), red, gold, 2.5);
    drawText(canvas, "FREQUENT\nFLYER", {0, 30}, {.size = 18, .color = cream, .lineHeight = 1});
}

void drawTote(Canvas& canvas)
{
    // The handle's ends lie 8 units below the bag's upper edge, and the bag painted next hides
    // them.
    canvas.stroke(path("M-34-40C-36-112 36-112 34-40"), darker(red, 0.2), 9);
    canvas.fill(path("M-70-48L70-48L78 92L-78 92Z"), vertical(-48, 92, lighter(red, 0.15), red));
    canvas.outlined(circle({0, 10}, 40), sky, cream, 4);
    drawVelsaHead(canvas, {0, 10}, 64);
    drawText(canvas, "Roam on!", {0, 71}, {.font = Font::script, .size = 24, .color = cream});
}

} // namespace

// Listed from the top rung down, though the puzzle is climbed from the bottom up.
void drawLadder(Canvas& canvas)
{
    struct Rung {
        const char* word;
        // Index of the letter that differs from the rung below: CORD has 2, because COLD became
        // CORD at its third letter. COLD is where the climb starts, and its 4 lies past the last
        // tile, so none is lit.
        std::size_t changed;
    };
    constexpr Rung rungs[] = {{"WARM", 3}, {"????", 0}, {"CARD", 1}, {"CORD", 2}, {"COLD", 4}};
    constexpr Color wood = rgb(0x7A3A1E);

    canvas.shadowed({}, [&] {
        canvas.stroke(line({-160, -188}, {-160, 200}) + line({160, -188}, {160, 200}), wood, 16);
        // Five rungs, 76 apart, run from -150 to 154 and so stay within the uprights.
        double y = -150;
        for (const Rung& rung : rungs) {
            canvas.stroke(line({-160, y}, {160, y}), wood, 12);
            drawTiles(canvas, rung.word, {0, y}, 62, orange, rung.changed);
            y += 76;
        }
    });
}

void drawConstellation(Canvas& canvas)
{
    constexpr std::string_view word = "COMET";
    // One star for each letter of the word, in spelling order.
    const std::vector<Point> stars{{-160, 30}, {-104, -110}, {6, -20}, {110, -130}, {164, 16}};

    canvas.stroke(polyline({stars[0], stars[1], stars[2]}), lighter(gold, 0.5), 5);
    canvas.stroke(polyline({stars[2], stars[3], stars[4]}), cream.faded(0.6),
                  Pen{.width = 4, .dashes = {0, 12}});
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Color color = i < 3 ? lighter(gold, 0.3) : rgb(0xCFC8FF);
        const Shape body = star(stars[i], 44, 5, 0.6);
        canvas.shadow(body, {.blur = 26, .offset = {}, .color = color});
        canvas.outlined(body, color, color, 5);
        drawText(canvas, word.substr(i, 1), stars[i], {.size = 38});
    }
    drawTiles(canvas, "COM??", {0, 150}, 60, rgb(0x5A54C4));
}

void drawTangle(Canvas& canvas)
{
    constexpr std::string_view letters = "LRCAO";
    const std::vector<Point> bubbles{{-140, -120}, {130, 30}, {10, -146}, {-124, 34}, {150, -104}};

    // Runs through the bubbles in the order of `letters`. The points between them pull the rope
    // across itself to make the tangle.
    const Shape rope = spline({bubbles[0],
                               {0, -20},
                               bubbles[1],
                               {40, 60},
                               {-30, -60},
                               bubbles[2],
                               {60, -70},
                               bubbles[3],
                               {-110, -44},
                               {40, -10},
                               bubbles[4]});
    // Three strokes on one path, each narrower than the last: 15 under 11 leaves a dark edge of 2
    // on either side, and the dashes run along the middle.
    canvas.stroke(rope, rgb(0xB5473F), 15);
    canvas.stroke(rope, rgb(0xFF7A66), 11);
    canvas.stroke(rope, cream, Pen{.width = 4, .dashes = {0, 12}});
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Point at = bubbles[i];
        canvas.outlined(circle(at, 42), radial(at - Point{12, 14}, 60, white, rgb(0x9FE3F2)), white,
                        2.5);
        drawText(canvas, letters.substr(i, 1), at, {.size = 52});
    }
    drawTiles(canvas, "C????", {0, 150}, 60, teal);
}

void drawSmallWheel(Canvas& canvas)
{
    drawWheel(canvas, "GARDEN", {0, 2, 5, 3, 1, 4}, 3, rgb(0x4B3A9A));
}

void drawLargeWheel(Canvas& canvas)
{
    drawWheel(canvas, "MARMALADE", {0, 3, 7, 5, 1, 8, 4, 2, 6}, 4, rgb(0x4B3A9A));
}

// The mug comes last and stands in front of the shirt and the tote.
void drawShelf(Canvas& canvas)
{
    canvas.shadowed({}, [&] {
        canvas.placed({.at = {-112, -78}, .scale = 1.1, .rotation = -7},
                      [&] { drawShirt(canvas); });
        canvas.placed({.at = {126, -70}, .scale = 1.1, .rotation = 7}, [&] { drawTote(canvas); });
        canvas.placed({.at = {12, 96}, .scale = 1.05}, [&] { products::drawMug(canvas); });
    });
}

} // namespace roamly::bake::houseAds
