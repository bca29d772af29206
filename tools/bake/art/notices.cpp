// The cards that interrupt a puzzle or the home screen with a few words.
#include "bake/kit/buttons.h"
#include "bake/kit/emoji.h"
#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

namespace roamly::bake {
namespace {

using namespace palette;

// One row of the notices table. The name becomes the file name under gfx/panels, the title and
// color go to the card's band, and drawScene paints over a sky that drawNotice has already laid
// down.
struct Notice {
    const char* name;
    const char* title;
    Color color;
    /// Drawn around the origin, on a sky of 432 by 200.
    void (*drawScene)(Canvas&);
    const char* message;
};

void drawHintBulb(Canvas& canvas, Point centre, double radius)
{
    // The icon is sized from the radius, so the same bulb serves the scene at 54 and the slim card
    // at 33, where the icon comes to 39.6.
    drawEnamel(canvas, circle(centre, radius), berry);
    drawIcon(canvas, Icon::bulb, centre, radius * 1.2, white);
}

TextStyle posterType(double size)
{
    return {.font = Font::displayHeavy, .size = size, .color = gold, .outline = 4, .drop = 4};
}

void drawFunPackScene(Canvas& canvas)
{
    // Anchored at 210 although the sky ends at 100: the clip in drawNotice cuts off whatever part
    // of the figure falls below that edge.
    drawVelsa(canvas, {-125, 210}, 300, Pose::present);
    drawHintBulb(canvas, {50, -10}, 54);
    drawText(canvas, "+1", {152, -10}, posterType(72));
}

void drawHundredScene(Canvas& canvas)
{
    drawBrannic(canvas, {-150, 170}, 245, Pose::cheer);
    drawVelsa(canvas, {150, 170}, 240, Pose::cheer, true);
    drawText(canvas, "100", {0, -4}, posterType(92));
    drawStar(canvas, {-40, -70}, 11);
    drawStar(canvas, {0, -76}, 15);
    drawStar(canvas, {40, -70}, 11);
}

void drawSeasonsScene(Canvas& canvas)
{
    constexpr struct {
        const char* emblem;
        Color color;
    } seasons[] = {
        {"⛄", rgb(0x6385B5)}, {"🌷", rgb(0x3F9A6B)}, {"🏖️", teal}, {"🍁", rgb(0xE9B36A)}};
    // Counts -1.5, -0.5, 0.5, 1.5, so the four stamps lie evenly about the middle. A fifth season
    // would need a start of -2 to stay centred.
    double side = -1.5;
    for (const auto& season : seasons) {
        // Fans the stamps out like a hand of cards. The outer ones sit at x 150 either side, y
        // -0.25, turned 9 degrees; the inner ones at x 50, y -14.25, turned 3. Being 94 wide and
        // 100 apart, they barely clear each other.
        canvas.placed({.at = {side * 100, side * side * 7 - 16}, .rotation = side * 6}, [&] {
            drawPostageStamp(canvas, box(0, 0, 94, 122), season.color);
            drawEmoji(canvas, season.emblem, {}, 60);
        });
        ++side;
    }
}

void drawReviewScene(Canvas& canvas)
{
    drawBrannic(canvas, {-140, 215}, 305, Pose::salute);
    // The card, its greeting, the ruled lines and the pencil share one placement, so they tilt
    // together and their coordinates are relative to the card's centre.
    canvas.placed({.at = {70, -14}, .rotation = -5}, [&] {
        drawCard(canvas, box(0, 0, 236, 120), {.airmail = true, .cornerRadius = 8});
        drawText(canvas, "Dear Captain,", {-92, -22},
                 {.font = Font::script, .size = 30, .align = Align::left});
        canvas.stroke(path("M-92 10H40M-92 30H10"), slate.faded(0.5), 3);
        drawEmoji(canvas, "✏️", {68, 14}, 48);
    });
}

// The last two rows differ only in name and message, so a change to the title, color or scene of
// one has to be repeated in the other.
constexpr Notice notices[] = {
    {"didYouKnowPanel", "Did you know?", purple, drawFunPackScene,
     "A new Fun Pack lands every day, and opening it earns you a free hint. Look under Daily "
     "Puzzles on the home screen."},
    {"puzzleOneHundredPanel", "Puzzle 100!", berry, drawHundredScene,
     "You are a seasoned traveler now, and most of the world still lies ahead. Thank you for "
     "flying with us!"},
    {"adjustBackgroundPanel", "A Change of Scene", orange, drawSeasonsScene,
     "Fancy snow, blossom, sunshine or falling leaves? Choose a new theme in Settings, on the home "
     "screen."},
    {"rateTheAppPanel01", "Good Flight?", navy, drawReviewScene,
     "The crew would love to hear from you. Tell us what you think, and take 5 free hints with our "
     "thanks."},
    {"rateTheAppPanel02", "Good Flight?", navy, drawReviewScene,
     "The crew would love to hear from you. A short review helps other travelers find their way "
     "aboard."},
};

void drawNotice(Canvas& canvas, const Notice& notice)
{
    // This name hides the colour called sky, which is why the colour is written palette::sky
    // below.
    constexpr Rect sky = box(0, 0, 432, 200);
    drawCard(canvas, box(0, -3, 476, 532),
             {.title = notice.title,
              .bandColor = notice.color,
              .bandHeight = 80,
              .perforations = {174}});
    // Moves the origin up by 64, so scenes can be drawn around zero while the sky lands between
    // -164 and 36 on the card. That leaves 25 below the title band, which ends at -189, and 14
    // above the message box, which starts at 50.
    canvas.placed({.at = {0, -64}}, [&] {
        canvas.clipped(rectangle(sky, 16), [&] {
            canvas.fill(vertical(sky, palette::sky, lighter(palette::sky, 0.55)));
            drawSunburst(canvas, {0, 20}, 300, white.faded(0.35), 20);
            drawCloud(canvas, {-90, 112}, 220, 1);
            drawCloud(canvas, {110, 112}, 200, 2);
            notice.drawScene(canvas);
        });
    });
    // The box ends at 158, so a message that fits in it stays clear of the perforation at 174.
    drawTextInBox(canvas, notice.message, box(0, 104, 424, 108),
                  {.font = Font::bodyMedium, .size = 24, .lineHeight = 1.28});
}

void addParkedNotice(Jobs& jobs, const std::string& name, const std::string& title, Color color,
                     const std::string& emblem, const std::string& message)
{
    // The lambda copies the strings and the color, so the drawing does not depend on the arguments
    // still being alive when it runs.
    addImage(jobs, name, {437, 258}, [=](Canvas& canvas) {
        // Nothing dims the cream cards beneath it, so it has a rim.
        const Rect card = box(0, -3, 409, 228);
        drawCard(canvas, card, {.title = title, .bandColor = color, .bandHeight = 60});
        // The card above is drawn with the default corner radius. Taking the same default here
        // keeps the rim on its outline if that default changes.
        canvas.stroke(rectangle(card, CardStyle{}.cornerRadius), darker(color, 0.3), 6);
        canvas.fill(circle({-146, 2}, 40), color.faded(0.16));
        drawEmoji(canvas, emblem, {-146, 2}, 54);
        // This rectangle is given by its left and top, unlike the centred boxes around it. It runs
        // from -40 to 44, so its middle is at 2, level with the emoji.
        drawTextInBox(canvas, message, {-92, -40, 284, 84},
                      {.font = Font::bodyMedium, .size = 22, .align = Align::left});
    });
}

/// Low and slim in its picture, so that the puzzle's title just above stays clear of it and the
/// card still ends above the bottom of a squarer screen.
void drawOneHintAdded(Canvas& canvas)
{
    drawCard(canvas, box(0, 2, 514, 88), {.cornerRadius = 16});
    drawHintBulb(canvas, {-192, 2}, 33);
    // Splits the card like a ticket: the bulb's enamel ends at -159, left of this line, and both
    // texts are centred at 52 on the other side.
    drawPerforation(canvas, {-138, -33}, {-138, 37});
    drawText(canvas, "1 free hint added!", {52, -12},
             {.font = Font::script, .size = 42, .color = berry});
    drawText(canvas, "Enjoy your Fun Pack. Tap to begin.", {52, 27},
             {.font = Font::bodyMedium, .size = 20});
}

} // namespace

void bakeNotices(Jobs& jobs)
{
    for (const Notice& notice : notices) {
        // Each job keeps its own copy of the row. The copy still points at the table's string
        // literals, which last for the whole program.
        addImage(jobs, "gfx/panels/" + std::string(notice.name) + ".png", {508, 566},
                 [notice](Canvas& canvas) { drawNotice(canvas, notice); });
    }
    addButton(jobs, "gfx/btn/niceButton.png", {138, 49}, ButtonStyle{.color = green});

    addParkedNotice(jobs, "gfx/panels/mechanicalDifficultiesPanel.png", "Mechanical Difficulties",
                    orange, "🔧", "Sorry, that puzzle could not take off. Please try another one.");
    addParkedNotice(jobs, "gfx/panels/downloadingDailyPanel.png", "Now Arriving", navy, "🛬",
                    "Today's puzzle is still downloading. Please try again in a moment.");
    addImage(jobs, "gfx/panels/oneHintAddedPanel.png", {516, 123}, drawOneHintAdded);
}

} // namespace roamly::bake
