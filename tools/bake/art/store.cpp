// The store panel, and the card on which its free hint is claimed.
#include "bake/kit/buttons.h"
#include "bake/kit/emoji.h"
#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/kit/titles.h"

namespace roamly::bake {
namespace {

using namespace palette;

// Holds pointers to string literals, which live as long as the program, so the table below can be
// constexpr.
struct WayToEarn {
    const char* emoji;
    const char* title;
    const char* detail;
};

// The order here is the order down the panel. Rows stand 82 apart from y = -98, which puts the
// fourth at 148, inside the well that ends at 194. A fifth would land at 230, outside the well and
// close to the script line at 248.
constexpr WayToEarn waysToEarn[] = {
    {"✈️", "Keep flying", "A hint for every 7,500 miles"},
    {"🪙", "Collect daily coins", "A hint for every 43 coins"},
    {"🎁", "Open the Fun Pack", "A hint every day"},
    {"🎟️", "Win reward tickets", "Hints, miles and ad breaks"},
};

void drawWays(Canvas& canvas)
{
    constexpr double rowHeight = 82;
    drawWell(canvas, box(0, 8, 430, 372));
    // Centred on the well's top edge, 8 - 372 / 2 = -178, and drawn after the well so that it lies
    // across that edge.
    drawRibbon(canvas, box(0, -178, 400, 56), "MORE WAYS TO EARN", navy);

    double y = -98;
    for (const WayToEarn& way : waysToEarn) {
        canvas.outlined(circle({-162, y}, 30), cream, gold, 3);
        drawEmoji(canvas, way.emoji, {-162, y}, 40);
        drawText(canvas, way.title, {-114, y - 13}, {.size = 28, .align = Align::left});
        drawText(
            canvas, way.detail, {-114, y + 16},
            {.font = Font::body, .size = 21, .color = lighter(navy, 0.1), .align = Align::left});
        // Tells the last row by its address, so that no perforation follows it. This works because
        // `way` is a reference into the array; the address of a copy would not match.
        if (&way != std::end(waysToEarn) - 1)
            drawPerforation(canvas, {-190, y + rowHeight / 2}, {190, y + rowHeight / 2});
        y += rowHeight;
    }
}

/// The game writes the balance from x = 47, and lays its two rows at y = -315 and y = 315.
void drawSheet(Canvas& canvas)
{
    // Everything inside is measured from (0, -390), so the tag spans x = 38 to 182 and its caption
    // stands at y = -427 on the sheet.
    canvas.placed({.at = {0, -390}}, [&] {
        const Rect tag = box(110, 0, 144, 46);
        canvas.outlined(rectangle(tag, 12), lighter(gold, 0.65), gold, 2);
        drawIcon(canvas, Icon::bulb, {160, 0}, 30, berry);
        drawText(canvas, "YOUR HINTS", {110, -37}, {.size = 15, .color = slate, .tracking = 0.12});
    });
    drawText(canvas, "Watch a short video, once an hour.", {0, -258},
             {.font = Font::body, .size = 22});
    drawWays(canvas);
    drawText(canvas, "Fancy a change of scenery?", {0, 248},
             {.font = Font::script, .size = 34, .color = berry});

    // The flight path goes down first, so that the clouds and the airliner cover it where they
    // meet.
    canvas.stroke(path("M-215 440C-130 470-90 396-10 420S60 436 84 428"), navy.faded(0.3),
                  Pen{.width = 3, .dashes = {0, 9}});
    drawCloud(canvas, {-150, 412}, 84, 1, lighter(sky, 0.72));
    drawCloud(canvas, {30, 466}, 64, 2, lighter(sky, 0.72));
    drawAirliner(canvas, {156, 420}, 130);
}

/// The game's OK button stands at (-125, 115).
void drawClaimCard(Canvas& canvas)
{
    // It leaves the hint balance above it in view.
    constexpr Rect card{-233, -158, 466, 343};
    drawCard(canvas, card, {.title = "THANKS FOR WATCHING!", .bandColor = green, .bandHeight = 62});
    // Keeps the rays off the title band and inside the card. The area starts 66 below the card's
    // top, just under the 62 of the band, and gives up the same 66 in height, so it still ends at
    // the card's bottom, y = 185.
    canvas.clipped(rectangle({card.left, card.top + 66, card.width, card.height - 66}, 22), [&] {
        drawSunburst(canvas, {112, 20}, 230, gold.faded(0.45));
    });
    drawEnamel(canvas, circle({-125, -40}, 36), berry);
    drawIcon(canvas, Icon::bulb, {-125, -40}, 44, white);
    drawText(canvas, "1 Free Hint", {-116, 30}, {.font = Font::script, .size = 44, .color = berry});
    drawText(canvas, "Tap OK to collect it.", {-120, 68}, {.font = Font::body, .size = 20});
    drawVelsa(canvas, {118, 172}, 252, Pose::present, true);
}

// Sizes the icon and the words from the picture's height. At 248 by 51 the icon's side is 39.78,
// the words start at x = -74.22 and may be 196.22 wide, so they end by 122, two short of the right
// edge. The lambda copies `words` as a bare pointer, so pass a string that outlives the job, such
// as a literal.
void addRowLabel(Jobs& jobs, const std::string& name, Size size, Icon icon, const char* words)
{
    addImage(jobs, name, size, [=](Canvas& canvas) {
        const double left = -size.width / 2;
        const double side = size.height * 0.78;
        drawIcon(canvas, icon, {left + side / 2, -1}, side, gold);
        drawText(canvas, words, {left + side + 10, -1},
                 {.size = size.height * 0.92,
                  .color = white,
                  .align = Align::left,
                  .maxWidth = size.width - side - 12});
    });
}

} // namespace

void bakeStore(Jobs& jobs)
{
    addHeading(jobs, "gfx/panels/storePanelLabel.png", {263, 105},
               {.title = "Store", .caption = "DUTY FREE", .emblem = "🛍️", .color = berry});
    addImage(jobs, "gfx/panels/storePanelGraphics.png", {460, 960}, drawSheet);
    addImage(jobs, "gfx/panels/claimRewardPanel.png", {507, 410}, drawClaimCard);

    addRowLabel(jobs, "gfx/btn/storeFreeHint.png", {248, 51}, Icon::bulb, "Free Hint");
    addRowLabel(jobs, "gfx/btn/storeInflightMagazine.png", {301, 34}, Icon::plane,
                "Inflight Magazine");
    addImage(jobs, "gfx/btn/storeFreeHintPlaySymbol.png", {54, 54}, [](Canvas& canvas) {
        canvas.outlined(circle({0, -1}, 20), gold, cream, 2.5);
        drawIcon(canvas, Icon::play, {1, -1}, 23, navy);
    });
}

} // namespace roamly::bake
