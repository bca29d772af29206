/*
 * Draws the pages of the tutorial, one function to a page, from helpers that share the same
 * heading, grid and sky poster. Coordinates run from the middle of the picture, with y growing
 * downwards, and later calls paint over earlier ones, so the order within a page is its stacking
 * order. The swipe pages name their words by cells, which `cellCentre` turns into points for the
 * letters and the selection alike. `drawHand` and `drawSelection` stand outside the unnamed
 * namespace, so other code can draw the same marks.
 */
#include "bake/art/tutorial/pages.h"

#include "bake/kit/emoji.h"
#include "bake/kit/figures.h"
#include "bake/kit/icons.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/kit/titles.h"

#include <array>

namespace roamly::bake::tutorial {
namespace {

using namespace palette;

constexpr Color highlight = rgb(0xFF7F2A);
constexpr double cell = 94;
constexpr Point gridCentre{0, -63};

// Columns and rows count from 0 to 2, so cell (1, 1) is the grid's centre, and (2, 1) lies at (94,
// -63).
Point cellCentre(int column, int row)
{
    return gridCentre + Point{column - 1.0, row - 1.0} * cell;
}

void drawHeading(Canvas& canvas, std::string_view text, Point at = {0, -419}, double room = 370)
{
    drawText(canvas, text, at,
             {.font = Font::script,
              .size = 56,
              .color = cream,
              .maxWidth = room,
              .outline = 3,
              .drop = 3});
}

void drawLines(Canvas& canvas, std::string_view text, double y)
{
    drawText(canvas, text, {0, y}, {.font = Font::bodyMedium, .size = 26, .maxWidth = 390});
}

void drawTask(Canvas& canvas, std::string_view text)
{
    drawText(canvas, text, {0, -246}, {.size = 32, .color = berry, .maxWidth = 380});
}

// Leaves 7 around the cells. Its top edge comes at y = -211, below the task line at -246.
void drawGridGround(Canvas& canvas)
{
    canvas.outlined(rectangle(Rect::around(gridCentre, {3 * cell + 14, 3 * cell + 14}), 22), white,
                    navy, 3);
}

// Fills the grid row by row: index 5 goes to column 2, row 1. Each letter must be a single byte,
// because `substr` counts bytes, and a string of fewer than eight would make it throw.
void drawLetters(Canvas& canvas, std::string_view nine)
{
    for (int i = 0; i < 9; ++i) {
        drawText(canvas, nine.substr(i, 1), cellCentre(i % 3, i / 3),
                 {.font = Font::bodyBold, .size = 62});
    }
}

/// A grid with one word marked, and a hand about to leave its last letter.
void drawSwipe(Canvas& canvas, std::string_view letters, Point from, Point to, Point hand)
{
    // The ground would hide the marking if it came later, and the letters must lie over the
    // marking to stay readable.
    drawGridGround(canvas);
    drawSelection(canvas, from, to, 0.7);
    drawLetters(canvas, letters);
    drawHand(canvas, hand, 0.8, -30);
}

void drawSkyPoster(Canvas& canvas, const Rect& area, Color high, Color low)
{
    const Shape frame = rectangle(area, 18);
    canvas.clipped(frame, [&] {
        canvas.fill(vertical(area, high, low));
        // Sits on the bottom edge, so the clip leaves only the upper half of the sun and its rays.
        // The two large clouds are cut by the same edge.
        const Point sun{area.centre().x, area.bottom()};
        drawSunburst(canvas, sun, area.width * 0.8, white.faded(0.35));
        canvas.fill(circle(sun, area.height * 0.3), lighter(gold, 0.25));
        drawCloud(canvas, {area.left + 70, area.bottom() + 4}, 230, 1);
        drawCloud(canvas, {area.right() - 60, area.bottom() + 4}, 210, 2);
        drawCloud(canvas, {area.left + 70, area.top + 62}, 90, 3, white.faded(0.7));
        canvas.placed({.at = area.centre() + Point{0, -6}, .rotation = -9},
                      [&] { drawAirliner(canvas, {}, area.height * 1.5); });
    });
    // Stroked after the clip has ended; inside it, the outer half of the line would be cut away.
    canvas.stroke(frame, navy, 3);
}

struct Reward {
    const char* emoji;
    Color color;
    const char* title;
    const char* text;
};

constexpr std::array<Reward, 3> rewards{{
    {"✈️", sky, "Miles", "Every puzzle flies you one leg further."},
    {"🗼", orange, "Postcards", "Collect one from each city that you reach."},
    {"🎟️", purple, "Rewards", "Miles bring free hints and bonus puzzles."},
}};

} // namespace

// The glove's path has its fingertip at the origin: an arc of radius 9 around (0, 9). Scale and
// rotation therefore turn about `tip`, and the finger keeps pointing at the same spot.
void drawHand(Canvas& canvas, Point tip, double scale, double rotation)
{
    const Shape glove = path("M-9 9 A9 9 0 0 1 9 9 L9 36 C12 29 23 30 24 39 C28 33 38 35 38 45 "
                             "C43 40 51 43 51 52 L51 68 C51 80 45 86 42 92 L0 92 C-8 82 -20 68 "
                             "-28 56 C-32 47 -21 41 -15 49 L-9 57 Z");
    canvas.placed({tip, scale, rotation}, [&] {
        canvas.outlined(glove, white, navy, 3.5);
        // Each line starts at a point where two fingers meet in the glove's path, so it must
        // follow any change to that path.
        canvas.stroke(line({9, 36}, {9, 50}) + line({24, 39}, {24, 52}) + line({38, 45}, {38, 55}),
                      navy, 2.5);
        canvas.fill(rectangle({-6, 90, 54, 18}, 4), navy);
        canvas.fill(rectangle({-6, 96, 54, 5}), gold);
    });
}

void drawSelection(Canvas& canvas, Point from, Point to, double opacity)
{
    // Fades both strokes as one, so the wide one does not show through the narrow one laid on it.
    // What remains visible of it is a border of 4.5 on each side. An opacity of 0.7 gives the
    // layer 0.385.
    canvas.layer(0.55 * opacity, [&] {
        canvas.stroke(line(from, to), highlight, 82);
        canvas.stroke(line(from, to), lighter(highlight, 0.35), 73);
    });
}

void drawWelcome(Canvas& canvas)
{
    drawHeading(canvas, "Welcome aboard!");
    drawWordmark(canvas, {0, -270}, 0.86);
    drawSkyPoster(canvas, box(0, -102, 440, 156), blue, lighter(sky, 0.55));
    drawText(canvas,
             "I'm Captain Brannic. We're off around\nthe world, one word search at a time.\n"
             "Here is a very short safety briefing.",
             {0, 40}, {.font = Font::bodyMedium, .size = 25, .maxWidth = 430});
}

void drawAcrossSwipe(Canvas& canvas)
{
    drawHeading(canvas, "Swipe a word");
    drawLines(canvas, "Touch its first letter, slide\nto its last, and let go.", -316);
    drawTask(canvas, "Try it: swipe FLY");
    // FLY is the middle row of QNE, FLY, TAR, so the marking runs from (0, 1) to (2, 1). The hand
    // is 30 right of the Y's centre and 23 below. Change letters, cells and hand together.
    drawSwipe(canvas, "QNEFLYTAR", cellCentre(0, 1), cellCentre(2, 1), {124, -40});
}

void drawDiagonalSwipe(Canvas& canvas)
{
    drawHeading(canvas, "Any direction");
    drawLines(canvas, "Words run up, down, backwards\nand from corner to corner.", -316);
    drawTask(canvas, "Try it: swipe JET");
    // JET takes indices 0, 4 and 8, the diagonal from the top left to the bottom right.
    drawSwipe(canvas, "JOMREKUBT", cellCentre(0, 0), cellCentre(2, 2), {134, 8});
}

/// The hint button and the found word are laid over this by the game.
void drawHints(Canvas& canvas)
{
    drawHeading(canvas, "Stuck?", {106, -392}, 138);
    drawText(canvas, "Each hint shows one letter.", {0, -326},
             {.font = Font::bodyMedium, .size = 25, .maxWidth = 310});
    drawText(canvas, "Find a pet:", {-56, -275}, {.size = 30, .color = berry, .maxWidth = 146});
    // Three blanks for three letters, each 26 wide with a gap of 9.
    for (const double x : {43.0, 78.0, 113.0})
        canvas.stroke(line({x - 13, -253}, {x + 13, -253}), navy, 3);
    drawGridGround(canvas);
    // DOG runs from the bottom left to the top right. No marking is drawn here, since that would
    // give the answer away before the game shows it.
    drawLetters(canvas, "RWGIOKDNV");
}

void drawRewards(Canvas& canvas)
{
    drawHeading(canvas, "See the world");
    double y = -276;
    for (const Reward& reward : rewards) {
        // The stamps stand 140 apart and are 124 high, which leaves 16 between them. The emoji is
        // centred on the rectangle that the stamp returns, not on the stamp's own box.
        const Rect picture =
            drawPostageStamp(canvas, box(-146, y, 112, 124), lighter(reward.color, 0.5));
        drawEmoji(canvas, reward.emoji, picture.centre(), 66);
        drawText(canvas, reward.title, {-72, y - 34},
                 {.size = 36, .color = darker(reward.color, 0.15), .align = Align::left});
        drawParagraph(canvas, reward.text, {-72, y - 6, 276, 66},
                      {.font = Font::body, .size = 25, .align = Align::left});
        y += 140;
    }
}

void drawFarewell(Canvas& canvas)
{
    drawHeading(canvas, "Ready for takeoff");
    drawSkyPoster(canvas, box(0, -244, 440, 188), orange, lighter(gold, 0.3));
    drawVelsa(canvas, {-156, 82}, 215, Pose::wave);
    // Places the text to the right of the figure, from x = -70 to 226. Each note has 96 of height:
    // the first runs from -122 to -26 and the second starts at -6, so a longer text needs both
    // positions checked.
    const auto drawNote = [&](std::string_view text, double y) {
        drawParagraph(canvas, text, {-70, y, 296, 96},
                      {.font = Font::bodyMedium, .size = 25, .align = Align::left});
    };
    drawNote("I'm Velsa, your navigator. Tap the ? in any puzzle and I'll explain it.", -122);
    drawNote("Come back each day for a new Daily Puzzle!", -6);
}

} // namespace roamly::bake::tutorial
