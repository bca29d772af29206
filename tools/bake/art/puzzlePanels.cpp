// What the puzzle types show above the board, beyond letter tiles and stars.
#include "bake/kit/figures.h"
#include "bake/kit/image.h"
#include "bake/kit/lettering.h"
#include "bake/kit/panels.h"

#include <fmt/core.h>

namespace roamly::bake {
namespace {

using namespace palette;

// Shared by the small pieces, the tags and the dashes, which have little room around them.
constexpr Shadow closeShadow{.blur = 2, .offset = {0, 1.5}};

/// An enamel key, in the menu colours by turns.
void drawInitial(Canvas& canvas, int place)
{
    // Wraps around, so any number of menu colours will do for the 26 letters.
    const Color color = menuColors[place % std::size(menuColors)];
    // The face and the darker key beneath it both start at y = -33, but the face is 4 shorter.
    // That strip of the darker colour shows below it as the key's thickness.
    const Rect face = box(0, -2, 58, 62);
    canvas.outlined(rectangle(box(0, 0, 58, 66), 13), darker(color, 0.4), cream, 3);
    canvas.fill(rectangle(face, 13), vertical(face, lighter(color, 0.18), color));
    // `place` counts from 0, so 2 gives "C". It must stay below 26 to remain a letter.
    drawText(canvas, std::string(1, static_cast<char>('A' + place)), {0, -2},
             {.font = Font::displayHeavy, .size = 50, .color = white, .maxWidth = 48});
}

/// A luggage tag that points at its row of stars.
void drawLengthLabel(Canvas& canvas, int length)
{
    // The tag runs from -80 to its point at 95, in a picture that ends at 100.
    const Shape tag = path("M-80 -16 H82 L95 0 L82 16 H-80 Z");
    canvas.shadow(tag, closeShadow);
    canvas.outlined(tag, vertical(-16, 16, white, cream), cream, 1.5);
    // Length 3 is the shortest that is baked, so it takes the first colour, 4 the second and so
    // on, starting over if the colours run out.
    drawEnamel(canvas, circle({-79, 0}, 16), menuColors[(length - 3) % std::size(menuColors)], gold,
               2.5);
    drawText(canvas, std::to_string(length), {-79, 0},
             {.font = Font::displayHeavy, .size = 27, .color = white});
    drawText(canvas, "letter words", {14, 0}, {.size = 27, .maxWidth = 138});
}

/// The missing word twice over: ending the word on the left, and starting the one on the right.
void drawBridge(Canvas& canvas)
{
    // Each side gets three dashes, 20 wide with gaps of 5. The right ones cover 16 to 36, 41 to 61
    // and 66 to 86, which leaves the middle free for the pipe.
    for (const double side : {-1, 1}) {
        canvas.shadowed(closeShadow, [&] {
            for (const double x : {26, 51, 76})
                canvas.fill(capsule(box(side * x, 12, 20, 5.5)), cream);
        });
    }
    // Drawn 32 high in a picture of 39, so it stands well above the dashes, which lie near its
    // foot.
    canvas.outlined(capsule(box(0, 0, 6, 32)), gold, navy, 1.8);
}

void drawScrollHint(Canvas& canvas)
{
    // It hangs over the list's lower edge, so it keeps to the top of its picture, clear of the
    // stars.
    const Rect pill = box(0, -15, 196, 22);
    // The pill reaches from -26 to -4 in a picture whose top is at -27, so the outline just fits.
    canvas.outlined(capsule(pill), navy.faded(0.94), cream, 1.5);
    drawText(canvas, "Scroll for more", pill.centre(), {.size = 19, .color = cream});
    // The chevrons stand 80 from the middle, inside the pill's ends at 98, one on either side of
    // the words.
    for (const double side : {-1, 1}) {
        const Shape chevron = polyline({{-5, -2}, {0, 3}, {5, -2}});
        canvas.stroke(chevron.moved(pill.centre() + Point{side * 80, 0}), gold, 3.5);
    }
}

// The measures all follow from the radius, so one drawing serves at any size. A radius of 11 gives
// a ring about 3 thick, a handle from 12.1 to 20.9 away from the centre, and a plus whose arms are
// 4.95 long.
void drawMagnifier(Canvas& canvas, Point centre, double radius, Color color)
{
    const double weight = radius * 0.27;
    canvas.stroke(circle(centre, radius), color, weight);
    canvas.stroke(line(centre + polar(radius * 1.1, 45), centre + polar(radius * 1.9, 45)), color,
                  weight * 1.4);
    const double arm = radius * 0.45;
    canvas.stroke(line(centre - Point{arm, 0}, centre + Point{arm, 0}) +
                      line(centre - Point{0, arm}, centre + Point{0, arm}),
                  color, weight * 0.8);
}

void drawZoomLabel(Canvas& canvas)
{
    const Shape pill = capsule(box(0, 0, 240, 52));
    // The pill is 15 narrower and 23 lower than its picture, which leaves the shadow room to fade.
    canvas.shadow(pill, {.blur = 5, .offset = {0, 3}});
    canvas.outlined(pill, navy.faded(0.9), cream, 2);
    drawMagnifier(canvas, {-92, -3}, 11, gold);
    // Centred at 20 and at most 170 wide, the words start at -65 or later, clear of the
    // magnifier's handle.
    drawText(canvas, "Touch to zoom", {20, 0}, {.size = 28, .color = cream, .maxWidth = 170});
}

/// A print's white border and its shadow. The middle shows only when the photo is missing.
void drawPhotoMount(Canvas& canvas)
{
    // The print is 12 larger than its middle both ways, which makes a border of 6. The picture
    // leaves another 16 on each side for the shadow.
    const Shape print = rectangle(box(0, 0, 500, 318), 4);
    canvas.shadow(print, {.blur = 5, .offset = {0, 1}});
    canvas.fill(print, cream);
    canvas.fill(rectangle(box(0, 0, 488, 306)), vertical(-153, 153, sand, darker(sand, 0.08)));
}

/// The game writes the number of answers from x = 95 at y = -102, and puts OK at (63, 66).
void drawPhotoIntro(Canvas& canvas)
{
    drawCard(canvas, box(0, -2, 500, 388),
             {.title = "Photo Finder", .bandColor = teal, .bandHeight = 60});
    drawPerforation(canvas, {-230, 120}, {230, 120});
    drawVelsa(canvas, {-172, 108}, 228, Pose::present);
    // Right-aligned, so the words always end at 84, 11 before the number that the game writes on
    // the same line. If the number moves, this has to move with it.
    drawText(canvas, "Things to find:", {84, -102},
             {.size = 32, .align = Align::right, .maxWidth = 196});
    // The box ends at y = 27, which keeps the text above the OK button at 66.
    drawTextInBox(canvas, "Spot what is in the picture, then find its name among the letters.",
                  box(66, -18, 310, 90), {.font = Font::displayMedium, .size = 28});
    drawMagnifier(canvas, {-196, 152}, 12, teal);
    drawText(canvas, "Hold the photo for a closer look", {20, 156},
             {.font = Font::script, .size = 30, .color = teal, .maxWidth = 370});
}

void drawUpdateNotice(Canvas& canvas)
{
    drawCard(
        canvas, box(0, -3, 476, 230),
        {.title = "Update Needed", .bandColor = orange, .bandHeight = 58, .perforations = {62}});
    drawBrannicHead(canvas, {-168, 0}, 96);
    // The text box spans -109 to 221, to the right of the head at -168, and ends at y = 47, above
    // the closing line.
    drawTextInBox(canvas,
                  "This puzzle needs a newer version of the game. Please update to play it.",
                  box(56, 1, 330, 92), {.font = Font::displayMedium, .size = 28});
    drawText(canvas, "Tap anywhere to go back", {0, 87},
             {.font = Font::script, .size = 27, .color = orange});
}

} // namespace

void bakePuzzlePanels(Jobs& jobs)
{
    // The files count from 1 while `place` counts from 0: 1.png shows A and 26.png shows Z.
    for (int place = 0; place < 26; ++place) {
        addImage(jobs, fmt::format("gfx/atoz/{}.png", place + 1), {68, 75},
                 [place](Canvas& canvas) { drawInitial(canvas, place); });
    }
    // Gives six labels, from 3letterWordsIcon.png to 8letterWordsIcon.png. The lambda takes
    // `length` by value, so the drawing doesn't depend on the loop's variable.
    for (int length = 3; length <= 8; ++length) {
        addImage(jobs, fmt::format("gfx/misc/{}letterWordsIcon.png", length), {200, 40},
                 [length](Canvas& canvas) { drawLengthLabel(canvas, length); });
    }
    addImage(jobs, "gfx/misc/blanksAndPipe.png", {180, 39}, drawBridge);
    addImage(jobs, "gfx/misc/scrollForClues.png", {363, 54}, drawScrollHint);
    addImage(jobs, "gfx/btn/touchToZoom.png", {255, 75}, drawZoomLabel);
    addImage(jobs, "gfx/misc/photoFinderDropShadow.png", {532, 350}, drawPhotoMount);
    addImage(jobs, "gfx/panels/photoFindPanel.png", {540, 420}, drawPhotoIntro);
    addImage(jobs, "gfx/panels/needToUpdatePanel.png", {511, 265}, drawUpdateNotice);
}

} // namespace roamly::bake
