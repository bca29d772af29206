// The three tickets: a poster above, the game's table in the middle and a tear-off below.
#include "bake/art/chanceRewards/parts.h"
#include "bake/kit/figures.h"

#include <fmt/core.h>

namespace roamly::bake::chanceRewards {
namespace {

using namespace palette;

// These numbers depend on each other: the poster keeps 14 from the card's top and sides, and the
// tear-off is the last 54 units, from 356 to the card's bottom at 410.
constexpr Rect card{-257, -506, 514, 916};
constexpr Rect poster{-243, -492, 486, 424};
constexpr double tearOffTop = 356;

// The two functions draw under different conditions: the scene inside the poster's clip, the table
// straight on the card and before the poster.
struct Ticket {
    const char* title;
    const char* rule;
    Color color;
    void (*drawScene)(Canvas&);
    void (*drawTable)(Canvas&);
};

void drawScratchScene(Canvas& canvas)
{
    // Tiles 8 and 6 are 500 Miles and 3 Free Hints, by their place in the prize table.
    canvas.placed({{40, -222}, 0.95, -12}, [&] { drawPrizeTile(canvas, 8); });
    canvas.placed({{155, -196}, 0.95, 11}, [&] { drawPrizeTile(canvas, 6); });
    drawGoldCoin(canvas, {78, -140}, 30);
    // The figure is placed at y 50, below the poster's bottom edge at -68, and the poster's clip
    // cuts off what hangs over. The other scenes rely on this too.
    drawBrannic(canvas, {-138, 50}, 360, Pose::present);
}

void drawPostcardScene(Canvas& canvas)
{
    // Placement is spelled out because the loop cannot deduce a type from bare braces. The second
    // postcard overlaps the first and lies on top.
    for (const Placement& place : {Placement{{-140, -212}, 1, -14}, Placement{{-52, -180}, 1, 8}}) {
        canvas.placed(place, [&] {
            drawCard(canvas, box(0, 0, 168, 116), {.airmail = true, .cornerRadius = 6});
            drawPostageStamp(canvas, box(44, -16, 40, 48), orange);
            drawStar(canvas, {44, -16}, 11);
            drawText(canvas, "Good\nluck!", {-26, 0},
                     {.font = Font::script, .size = 32, .lineHeight = 1});
        });
    }
    drawVelsa(canvas, {140, 50}, 360, Pose::present, true);
}

void drawCityScene(Canvas& canvas)
{
    canvas.placed({{0, -225}, 1, -10}, [&] { drawAirliner(canvas, {}, 215); });
    drawVelsa(canvas, {-170, 40}, 330, Pose::wave, true);
    drawBrannic(canvas, {166, 40}, 330, Pose::stand);
}

void drawScratchTable(Canvas& canvas)
{
    // The well runs from y -24 to 344, between the poster's ribbon, which ends at -33, and the
    // perforation at 356.
    drawWell(canvas, box(0, 160, 440, 368));
}

void drawPostcardTable(Canvas& canvas)
{
    drawWell(canvas, box(0, 187, 460, 306));
    // Four dashed slots, 178 by 122, stand in two columns with a gap of 36 and two rows with a gap
    // of 28. They reach from y 50 to 322, inside the well's 34 to 340.
    for (const double x : {-107, 107}) {
        for (const double y : {111, 261})
            canvas.stroke(rectangle(box(x, y, 178, 122), 8), navy.faded(0.25), Pen{2, {7, 7}});
    }
}

void drawCityTable(Canvas& canvas)
{
    // Only a shadow is drawn here; the rectangle itself is not filled.
    canvas.shadow(rectangle(box(5, 195, 426, 277), 14));
    canvas.stroke(path("M-190 22C-110-30-60 40 20 12S120-14 160 0"), navy.faded(0.3),
                  Pen{3, {0, 9}});
    canvas.fill(planeShape({184, 8}, 38, 20), orange);
}

// The order sets the number in the file name and the one printed on the tear-off, so the first row
// is rewardTicketPanel1.png and "QR 001".
constexpr Ticket tickets[] = {
    {"Lucky Scratch", "MATCH THREE TO WIN", green, drawScratchScene, drawScratchTable},
    {"Postcard Pick", "CHOOSE YOUR PRIZE", teal, drawPostcardScene, drawPostcardTable},
    {"Mystery City", "FIND A LUCKY CITY", purple, drawCityScene, drawCityTable},
};

void drawPoster(Canvas& canvas, const Ticket& ticket)
{
    canvas.clipped(rectangle(poster, 12), [&] {
        drawRadiance(canvas, {0, -170}, 360, ticket.color);
        canvas.fill(sparkleShape({-205, -440}, 15) + sparkleShape({208, -452}, 11) +
                        sparkleShape({214, -300}, 14) + sparkleShape({-40, -300}, 9),
                    cream);
        drawCloud(canvas, {-150, -66}, 280, 1, lighter(ticket.color, 0.75));
        drawCloud(canvas, {150, -66}, 300, 2, lighter(ticket.color, 0.75));
        drawCloud(canvas, {0, -60}, 240, 0);
        // The scene follows the backdrop and clouds so that the figures stand in front of them.
        ticket.drawScene(canvas);
    });
    drawText(canvas, "REWARD TICKET", {0, -460},
             {.size = 27,
              .color = rgb(0xFFDE76),
              .tracking = 0.22,
              .outlineColor = darker(ticket.color, 0.5),
              .drop = 2});
    drawScriptTitle(canvas, ticket.title, {0, -380}, {92, darker(ticket.color, 0.35), 435, -4});
    // Outside the clip on purpose: the ribbon is 500 wide, 7 more than the poster on each side,
    // and hangs from y -95 to -33 over its lower edge.
    drawRibbon(canvas, box(0, -64, 500, 62), ticket.rule, red);
}

void drawTearOff(Canvas& canvas, int number)
{
    constexpr double y = 384;
    constexpr std::string_view barWidths = "2113121312211321123112";
    double x = 116;
    // Each digit is one bar's width in steps of 1.4, followed by a gap of 2.6. The first, '2',
    // gives a bar 2.8 wide at x 116, and the next starts at 121.4. The last bar ends near 222,
    // inside the card's edge at 257, so a longer string needs narrower steps.
    for (const char width : barWidths) {
        canvas.fill(rectangle({x, y - 14, 1.4 * (width - '0'), 28}), navy);
        x += 1.4 * (width - '0') + 2.6;
    }
    drawText(canvas, fmt::format("QR 00{}", number), {-228, y},
             {.size = 20, .color = red, .align = Align::left, .tracking = 0.08});
    drawText(canvas, "Every ticket wins!", {-14, y}, {.font = Font::script, .size = 28});
}

void addPrompt(Jobs& jobs, const std::string& name, const char* words, Color color)
{
    // The lambda copies the pointer in `words`, not the text, so callers must pass text that
    // outlives the drawing, as string literals do.
    addImage(jobs, "gfx/panels/" + name + ".png", {440, 60}, [=](Canvas& canvas) {
        canvas.fill(capsule(inset(canvas.bounds(), 2, 3)), cream);
        drawEnamel(canvas, capsule(inset(canvas.bounds(), 9)), color, gold, 3);
        drawText(canvas, words, {}, {.size = 29, .color = white, .maxWidth = 380});
    });
}

} // namespace

void addTickets(Jobs& jobs)
{
    for (int number = 1; number <= std::ssize(tickets); ++number) {
        addImage(jobs, fmt::format("gfx/panels/rewardTicketPanel{}.png", number), screenSize,
                 [number](Canvas& canvas) {
                     // A reference is enough here, as the table lives as long as the program; the
                     // number itself is copied.
                     const Ticket& ticket = tickets[number - 1];
                     drawCard(canvas, card, {.perforations = {tearOffTop}});
                     ticket.drawTable(canvas);
                     // The poster comes after the table, so its ribbon stays on top if a table
                     // drawing reaches up that far.
                     drawPoster(canvas, ticket);
                     drawTearOff(canvas, number);
                 });
    }
    addPrompt(jobs, "pickTwo1", "Pick two postcards", navy);
    addPrompt(jobs, "pickTwo2", "Now tap the prize to keep", green);
    addPrompt(jobs, "pickCity", "Tap one of the three cities", green);
    addImage(jobs, "gfx/misc/destinationBullsEye2.png", {80, 80}, drawBullsEye);
}

} // namespace roamly::bake::chanceRewards
