/*
 * Draws the bulb, the ticket and the glowing backdrop that images across the group share. The bulb
 * and the ticket are each laid out once at a fixed size and scaled into place, so their strokes
 * and lettering grow with them. The backdrop has no shape of its own, so callers set a clip before
 * they ask for it.
 */
#include "bake/art/chanceRewards/parts.h"

namespace roamly::bake::chanceRewards {

using namespace palette;

void drawBulb(Canvas& canvas, Point centre, double height)
{
    // The bulb is laid out about 100 tall, from y -50 to 48, so a height of 200 doubles it.
    canvas.placed({centre, height / 100}, [&] {
        const Shape glass = path("M-15 24C-15 8-33 2-33-17A33 33 0 1 1 33-17C33 2 15 8 15 24Z");
        canvas.outlined(rectangle(box(0, 36, 28, 24), 7), rgb(0xC9D3DD), navy, 3);
        canvas.stroke(path("M-13 32H13M-13 40H13"), slate, 2.5);
        canvas.outlined(glass, radial({-8, -24}, 52, rgb(0xFFF7C4), gold), navy, 3);
        canvas.stroke(path("M-6 23L-11-10L-4-3L0-12L4-3L11-10L6 23"), orange, 3);
        canvas.stroke(arc({0, -17}, 24, 195, 250), white, 5);
    });
}

void drawGoldenTicket(Canvas& canvas, Point centre, double width, double rotation)
{
    // The outline is 200 wide, so a width of 108 scales it by 0.54.
    canvas.placed({centre, width / 200, rotation}, [&] {
        const Shape ticket = path("M-92-54H92Q100-54 100-46V-13A13 13 0 0 0 100 13V46Q100 54 92 54"
                                  "H-92Q-100 54-100 46V13A13 13 0 0 0-100-13V-46Q-100-54-92-54Z");
        canvas.shadow(ticket);
        canvas.fill(ticket, vertical(-54, 54, rgb(0xFFDE76), gold));
        canvas.stroke(rectangle(box(0, 0, 156, 88), 6), red, 3);
        drawText(canvas, "Reward", {0, -15}, {.font = Font::script, .size = 40, .color = red});
        drawText(canvas, "TICKET", {0, 22},
                 {.font = Font::displayHeavy, .size = 28, .tracking = 0.12});
    });
}

void drawRadiance(Canvas& canvas, Point sun, double radius, Color color)
{
    canvas.fill(radial(sun, radius, lighter(color, 0.3), darker(color, 0.12)));
    drawSunburst(canvas, sun, radius * 1.3, white.faded(0.2), 22);
}

} // namespace roamly::bake::chanceRewards
