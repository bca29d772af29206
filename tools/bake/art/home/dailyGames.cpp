// Two tickets, one for each of today's puzzles. The game lays a button on the tear-off of each.
#include "bake/art/home/home.h"
#include "bake/kit/emoji.h"
#include "bake/kit/icons.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/palette.h"
#include "bake/kit/panels.h"
#include "bake/kit/titles.h"

namespace roamly::bake::home {
namespace {

using namespace palette;

// Measured upwards from the button's centre. The ticket goes on for 54 below that centre, which
// puts the button about in the middle of the tear-off.
constexpr double buttonToPerforation = 55;

/// Draws the blank ticket around its button, and returns the part for its picture.
Rect drawTicket(Canvas& canvas, double top, double buttonY, Color color)
{
    // For the daily ticket, with top -345 and button -150, the tear lies at -205, the picture is
    // 140 high and the ticket ends at -96.
    const double tear = buttonY - buttonToPerforation;
    const Rect ticket{-232, top, 462, buttonY + 54 - top};
    const Rect picture{ticket.left, top, ticket.width, tear - top};
    canvas.shadowed({.blur = 5, .offset = {0, 2}}, [&] {
        canvas.clipped(rectangle(ticket, 18), [&] {
            // Sand covers the whole ticket and the picture is laid over its upper part. What stays
            // bare is the tear-off.
            canvas.fill(sand);
            canvas.clipped(rectangle(picture), [&] {
                canvas.fill(vertical(picture, darker(color, 0.45), color));
                drawSunburst(canvas, {-140, picture.centre().y}, 380, white.faded(0.2), 14);
            });
        });
        // The notches are cut inside the shadowed group, after the fills, so that they are part of
        // the ticket by the time the group is done.
        canvas.erase(circle({ticket.left, tear}, 11) + circle({ticket.right(), tear}, 11));
    });
    // Starts 18 in from the edge, past the notch with its radius of 11.
    drawPerforation(canvas, {ticket.left + 18, tear}, {ticket.right() - 18, tear}, sand);
    return picture;
}

void drawPitch(Canvas& canvas, const Rect& picture, const char* title, const char* text)
{
    // Title and text hang on the middle of the picture, so they move with the ticket. They begin
    // at x -52 to leave the left side to the emblems.
    const double y = picture.centre().y;
    drawText(canvas, title, {-52, y - 38},
             {.font = Font::script,
              .size = 38,
              .color = lighter(gold, 0.35),
              .align = Align::left,
              .maxWidth = 268});
    drawParagraph(canvas, text, {-52, y - 6, 268, 68},
                  {.font = Font::bodyMedium, .size = 20, .color = white, .align = Align::left});
}

void drawStreak(Canvas& canvas, double y)
{
    constexpr int days = 7;
    constexpr double pitch = 58;
    // Goes first, so that the discs cover it and it shows only between them.
    canvas.stroke(line({-3 * pitch, y}, {3 * pitch, y}), navy.faded(0.4),
                  Pen{.width = 2.5, .dashes = {0, 7}});
    // Days 1 to 6 get a numbered disc, from x -174 to 116; the seventh is the ticket drawn after
    // the loop at 174. The 4 and the 3 in these sums follow from a row of seven, so a change of
    // days means changing them too.
    for (int day = 1; day < days; ++day) {
        const Point stop{(day - 4) * pitch, y};
        canvas.outlined(circle(stop, 15), cream, blue, 2.5);
        drawText(canvas, std::to_string(day), stop, {.size = 19, .color = blue});
    }
    canvas.outlined(circle({3 * pitch, y}, 22), navy, gold, 3);
    drawEmoji(canvas, "🎟️", {3 * pitch, y}, 32);
    drawText(canvas, "Seven days in a row win a reward ticket!", {0, y + 42},
             {.font = Font::bodyMedium, .size = 20, .maxWidth = 440});
}

void drawOffers(Canvas& canvas)
{
    // The third argument is where the middle of the button is expected. It must agree with the
    // place where the game puts it.
    const Rect daily = drawTicket(canvas, -345, -150, blue);
    // These places are written out rather than taken from the returned rectangle. Whoever moves a
    // ticket has to move its emblems by hand.
    drawEmoji(canvas, "⏱️", {-146, -279}, 96);
    drawGoldCoin(canvas, {-194, -238}, 19);
    drawGoldCoin(canvas, {-96, -240}, 22);
    drawGoldCoin(canvas, {-88, -312}, 14);
    drawPitch(canvas, daily, "Beat the clock", "One go a day. Faster solving wins more coins.");

    // Fits between the tickets: the upper one ends at -96 and the lower one begins at 50.
    drawStreak(canvas, -46);

    const Rect funPack = drawTicket(canvas, 50, 268, green);
    drawEmoji(canvas, "🎁", {-150, 138}, 100);
    drawEmoji(canvas, "💡", {-94, 96}, 50);
    canvas.fill(sparkleShape({-204, 82}, 12) + sparkleShape({-82, 178}, 9), lighter(gold, 0.5));
    drawPitch(canvas, funPack, "A free hint inside",
              "An extra puzzle, after a short word from our sponsor.");
}

void drawFooter(Canvas& canvas)
{
    // The trail ends at (10, -4), to the left of the airliner, which is centred on x 100 and drawn
    // last, in front of the clouds.
    canvas.stroke(path("M-150 14C-100 44-50-24 10-4"), navy.faded(0.4),
                  Pen{.width = 3, .dashes = {0, 9}});
    drawCloud(canvas, {-172, 30}, 120, 1, lighter(sky, 0.68));
    drawCloud(canvas, {180, 44}, 104, 2, lighter(sky, 0.68));
    drawAirliner(canvas, {100, -8}, 160);
}

void drawCompleted(Canvas& canvas)
{
    // Follows the size of the picture: 486 by 101 gives a plate of 468 by 83. The margin of 9
    // leaves room for the shadow.
    const Shape plate = rectangle(inset(canvas.bounds(), 9), 20);
    canvas.shadow(plate, {.blur = 5, .offset = {0, 2}});
    canvas.outlined(plate, vertical(-42, 42, lighter(navy, 0.12), navy), gold, 3);
    canvas.outlined(circle({-190, 0}, 25), green, cream, 3);
    drawIcon(canvas, Icon::check, {-190, 0}, 30, white);
    drawText(canvas, "Today's Daily Puzzle is done!", {-148, -15},
             {.size = 28, .color = gold, .align = Align::left, .maxWidth = 366});
    drawText(canvas, "A new one lands tomorrow.", {-148, 18},
             {.font = Font::bodyMedium, .size = 22, .color = white, .align = Align::left});
}

} // namespace

void addDailyGames(Jobs& jobs)
{
    addHeading(jobs, "gfx/panels/dailyGamesPanelLabel.png", {325, 121},
               {"Daily Games", "FRESH EVERY DAY", "☀️", sky});
    addImage(jobs, "gfx/panels/dailyPanelGraphics.png", {483, 699}, drawOffers);
    addImage(jobs, "gfx/panels/dailyPanelFooter.png", {483, 110}, drawFooter);
    addImage(jobs, "gfx/panels/dailyCompleted.png", {486, 101}, drawCompleted);
}

} // namespace roamly::bake::home
