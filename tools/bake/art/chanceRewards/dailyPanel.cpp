// The Daily Puzzle's completion panel: the time, a stage for miles and coins, and the streak.
#include "bake/art/chanceRewards/parts.h"
#include "bake/art/completion/poster.h"
#include "bake/kit/buttons.h"
#include "bake/kit/figures.h"

#include <fmt/core.h>

namespace roamly::bake::chanceRewards {
namespace {

using namespace palette;

// Runs from y 44 to 228. The sheet ends the stage above at this top edge, so moving the band moves
// both and leaves no gap.
constexpr Rect streakBand{-257, 44, 514, 184};

// One message image: the cheer in its colour, the reason beneath. The place in the table below
// sets the file's number, so a new row in the middle renumbers those after it.
struct Praise {
    const char* cheer;
    const char* reason;
    Color color;
};

/// From the slowest solve to the fastest.
constexpr Praise praises[] = {
    {"Safely Landed!", "You took the scenic route", teal},
    {"Smooth Flying!", "Just over the target time", green},
    {"Right on Time!", "You made the target time", blue},
    {"Supersonic!", "Twice as fast as the target time", berry},
};

// `y` is the middle of the band, which is why the gradient runs 35 either way for a height of 70.
// The label is right-aligned to end at x 24, and the band beyond it stays empty.
void drawTimeBand(Canvas& canvas, double y)
{
    canvas.fill(rectangle(box(0, y, 514, 70)), vertical(y - 35, y + 35, blue, darker(blue, 0.15)));
    drawIcon(canvas, Icon::clock, {-158, y}, 38, gold);
    drawText(canvas, "Your time", {24, y}, {.size = 34, .color = cream, .align = Align::right});
}

void drawStreakBand(Canvas& canvas)
{
    // The sun sits at y 260, below the band's bottom edge at 228, so the light rises from beneath
    // and only its upper part passes the clip.
    canvas.clipped(rectangle(streakBand), [&] {
        drawRadiance(canvas, {0, 260}, 330, darker(teal, 0.3));
    });
    for (const double y : {streakBand.top, streakBand.bottom()})
        canvas.fill(rectangle(box(0, y, 514, 4)), gold);

    constexpr int days = 7;
    std::vector<Point> slots;
    slots.reserve(days);
    // Slots are 64 apart around the middle one: slot 0 lands at x -192, slot 3 at 0 and slot 6 at
    // 192. Even slots sit low and odd ones high, so the zigzag starts and ends low.
    for (int slot = 0; slot < days; ++slot)
        slots.push_back({(slot - 3) * 64.0, slot % 2 == 0 ? 156.0 : 122.0});
    // The trail goes down before the discs, which hide it wherever it passes through a day.
    canvas.stroke(polyline(slots), cream.faded(0.8), Pen{3, {0, 6}});
    int day = 0;
    for (const Point slot : slots) {
        // The count goes up before the comparison, so the days read 1 to 7 and the seventh alone
        // turns gold with a navy figure.
        const bool isLast = ++day == std::ssize(slots);
        canvas.outlined(circle(slot, 24), isLast ? gold : darker(teal, 0.6), cream, 2.5);
        drawText(canvas, std::to_string(day), slot, {.size = 27, .color = isLast ? navy : cream});
    }
    // The label is centred on y 42 and straddles the band's top edge, so it has to be drawn
    // outside the band's clip or its upper half would be lost.
    canvas.outlined(capsule(box(0, streakBand.top - 2, 210, 30)), navy, gold, 3);
    drawText(canvas, "DAILY STREAK", {0, streakBand.top - 2},
             {.size = 20, .color = cream, .tracking = 0.12});
}

/// The words stay low enough for a help page to cover them.
void drawHeader(Canvas& canvas, const Rect& area)
{
    completion::drawSky(canvas, area, darker(navy, 0.1), purple, {0, area.bottom() + 20});
    completion::drawConfetti(canvas, inset(area, 14), 18);
    // Placed from the bottom edge, so with the bottom at -429 the headline stays at y -468 however
    // high the variant's card reaches.
    completion::drawHeadline(canvas, "Daily Puzzle Solved!", {0, area.bottom() - 39}, 54);
    canvas.fill(rectangle(box(0, area.bottom(), area.width, 4)), gold);
}

// The bands stack without gaps: header down to -429, time band to -359, stage to 44, then the
// streak band. Only the header's top depends on the variant. The header comes after the time band,
// which would otherwise paint over the lower half of the gold rule on their shared edge.
void drawSheet(Canvas& canvas, Variant variant)
{

    const Rect area = completion::cardArea(variant);
    completion::drawTicket(canvas, area, {}, [&] {
        canvas.clipped(rectangle(completion::strip(-359, streakBand.top)), [&] {
            // With a radius of 330 the rays would run from y -438 to 222, across the bands on both
            // sides, but for the clip.
            drawSunburst(canvas, {0, -108}, 330, gold.faded(0.3), 22);
            drawCloud(canvas, {-190, 46}, 190, 1, sand);
            drawCloud(canvas, {190, 46}, 190, 2, sand);
        });
        drawTimeBand(canvas, -394);
        drawHeader(canvas, completion::strip(area.top, -429));
        drawStreakBand(canvas);
    });
}

void drawPraise(Canvas& canvas, const Praise& praise)
{
    drawScriptTitle(canvas, praise.cheer, {0, -17}, {54, praise.color, 440, 0});
    drawText(canvas, praise.reason, {0, 37}, {.font = Font::displayMedium, .size = 25});
}

/// Leaves room for the banner below its heading, and for the coin left of its counter.
void drawCoinLabel(Canvas& canvas)
{
    drawText(canvas, "Today's coin comes from", {-8, -142}, {.size = 32, .maxWidth = 370});
    drawText(canvas, "YOU EARNED", {124, 42}, {.size = 25, .color = orange, .tracking = 0.08});
    // The capsule spans x 49 to 199. The coin and the multiplication sign use its left part, and
    // the rest stays white.
    canvas.outlined(capsule(box(124, 96, 150, 56)), white, gold, 4);
    drawGoldCoin(canvas, {80, 95}, 19);
    drawText(canvas, "×", {119, 96}, {.font = Font::bodyBold, .size = 28});
}

void drawStreakLogo(Canvas& canvas)
{
    drawVelsaHead(canvas, {-186, -2}, 92);
    // Centred on -12 and at most 245 wide, the words end by x 110, short of the ticket, whose left
    // edge is near 120 before its tilt.
    drawText(canvas, "Seven days in a row", {-12, -22},
             {.font = Font::script, .size = 38, .color = berry, .maxWidth = 245});
    drawText(canvas, "win a Reward Ticket", {-12, 22}, {.size = 27, .maxWidth = 240});
    drawGoldenTicket(canvas, {174, 0}, 108, 10);
}

} // namespace

void addDailyPanel(Jobs& jobs)
{
    addSheets(jobs, "gfx/panels/congratulationsPanel3.png", screenSize, drawSheet);
    // Ratings count from 1 and the table from 0, so rating 4 gives panel3Message4.png from
    // praises[3], "Supersonic!". The lambda copies the rating and does not depend on the loop
    // variable still being there.
    for (int rating = 1; rating <= std::ssize(praises); ++rating) {
        addImage(jobs, fmt::format("gfx/panels/panel3Message{}.png", rating), {480, 100},
                 [rating](Canvas& canvas) { drawPraise(canvas, praises[rating - 1]); });
    }
    addImage(jobs, "gfx/panels/coinInfoLabel.png", {480, 330}, drawCoinLabel);
    addImage(jobs, "gfx/panels/dailyStreakLogo.png", {480, 160}, drawStreakLogo);
    addButton(jobs, "gfx/btn/timeShareButton.png", {407, 78},
              {.label = "Share Your Time", .color = blue, .icon = Icon::share});
    addButton(jobs, "gfx/btn/returnToMenuButton.png", {407, 78},
              {.label = "Return to Menu", .color = green, .icon = Icon::home});
}

} // namespace roamly::bake::chanceRewards
