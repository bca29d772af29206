// The page that greets a player after an update. A version without one shows nothing.
#include "bake/kit/emoji.h"
#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

namespace roamly::bake {
namespace {

using namespace palette;

// One row of the page's list, with the detail set 32 below its title. The text is held by pointer,
// so it must outlive the drawing, as string literals do.
struct Highlight {
    const char* emoji;
    const char* title;
    const char* detail;
};

constexpr Highlight highlights[] = {
    {"🗺️", "6,644 puzzles", "A journey of 260 routes"},
    {"🏅", "160 bonus puzzles", "Perks for frequent flyers"},
    {"📖", "18 puzzle packs", "In your inflight magazine"},
    {"☀️", "Two puzzles a day", "The Daily and the Fun Pack"},
};

void drawWelcome(Canvas& canvas)
{
    constexpr Rect picture = box(0, -288, 430, 270);
    canvas.clipped(rectangle(picture, 14), [&] {
        canvas.fill(vertical(picture, sky, lighter(sky, 0.65)));
        drawSunburst(canvas, {0, -170}, 330, white.faded(0.35));
        drawCloud(canvas, {-120, -150}, 260, 1);
        drawCloud(canvas, {120, -150}, 260, 2);
        drawAirliner(canvas, {0, -376}, 130);
        drawBrannic(canvas, {-128, -130}, 270, Pose::present);
        drawVelsa(canvas, {132, -130}, 255, Pose::wave, true);
    });
    // Drawn after the clip has ended, because the ribbon is 450 wide against the picture's 430 and
    // would lose its ends. It covers the picture's lower edge at -153.
    drawRibbon(canvas, box(0, -150, 450, 68), "WELCOME BACK ABOARD!", red);
}

void drawPage(Canvas& canvas)
{
    drawCard(canvas, box(0, 0, 500, 920), {.airmail = true});
    drawWelcome(canvas);
    drawText(canvas, "On board in version 1.19.3", {0, -72},
             {.font = Font::script, .size = 38, .color = blue});

    // Rows 92 apart put the four centres at 10, 102, 194 and 286. The last stamp, 74 high, ends at
    // 323, short of the perforation at 350. A fifth row at 378 would run into the perforation and
    // the closing line.
    double y = 10;
    for (const Highlight& highlight : highlights) {
        const Rect stamp = drawPostageStamp(canvas, box(-160, y, 74, 74), lighter(sky, 0.6));
        drawEmoji(canvas, highlight.emoji, stamp.centre(), 42);
        drawText(canvas, highlight.title, {-104, y - 14}, {.size = 32, .align = Align::left});
        drawText(canvas, highlight.detail, {-104, y + 18},
                 {.font = Font::body, .size = 22, .align = Align::left});
        y += 92;
    }
    drawPerforation(canvas, {-205, 350}, {205, 350});
    drawText(canvas, "TAP ANYWHERE TO TAKE OFF", {0, 392},
             {.size = 23, .color = orange, .tracking = 0.08});
}

} // namespace

void bakeNewVersion(Jobs& jobs)
{
    // The digits in this file name and the version in drawPage's heading are separate literals, so
    // they have to change together.
    addImage(jobs, "gfx/panels/versionAlert1193.png", screenSize, drawPage);
}

} // namespace roamly::bake
