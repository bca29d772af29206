// The four boarding passes of the card stack, and the badges that ride on them.
#include "bake/art/home/home.h"
#include "bake/kit/emoji.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/palette.h"
#include "bake/kit/panels.h"

namespace roamly::bake::home {
namespace {

using namespace palette;

// The file is a bare name, to which addCards adds the folder and the ending: "playPanelLabel"
// becomes gfx/panels/playPanelLabel.png.
struct Label {
    const char* file;
    const char* title;
    const char* caption;
    const char* emblem;
    const char* gate;
    Color color;
};

constexpr Label labels[] = {
    {"playPanelLabel", "Let's Play", "NOW BOARDING", "🛫", "A1", blue},
    {"frequentFlyerPanelLabel2", "Frequent Flyer", "YOUR COLLECTIONS", "🧳", "B2", orange},
    {"morePuzzlesPanelLabel", "More Puzzles", "CONNECTING FLIGHTS", "🌍", "C3", green},
    {"storeEtcPanelLabel", "Store & More", "PASSENGER SERVICES", "🛍️", "D4", purple},
};

void drawBlankCard(Canvas& canvas)
{
    // Leaves 9.5 free at either side of the 475 wide picture, room for the shadow's blur of 9.
    const Shape card = rectangle({-228, -309, 456, 620}, 22);
    canvas.shadow(card, {.blur = 9, .offset = {0, -1}, .color = navy.faded(0.55)});
    canvas.fill(card, vertical(-220, 310, cream, mix(cream, sand, 0.6)));
    canvas.stroke(card, darker(sand, 0.15), 1);
    // Comes last, to lie over the paper and its edge alike.
    drawGrain(canvas);
}

void drawTearOff(Canvas& canvas, const Label& label)
{
    // The line at x 150 is the left edge of the darker strip that drawLabel paints. The two have
    // to move together.
    drawPerforation(canvas, {150, -37}, {150, 34}, cream.faded(0.6));
    // The circles are centred on the band's upper and lower edges, -45 and 41, so each bites a
    // half circle out of it.
    canvas.erase(circle({150, -45}, 6) + circle({150, 41}, 6));
    drawText(canvas, "GATE", {185, -19}, {.size = 13, .color = cream.faded(0.8), .tracking = 0.14});
    drawText(canvas, label.gate, {185, 8},
             {.font = Font::displayHeavy, .size = 31, .color = cream});
}

void drawLabel(Canvas& canvas, const Label& label)
{
    const Rect band{-219, -45, 438, 86};
    // The clip gives the sunburst and the dark strip the band's rounded corners; the strip runs to
    // 220, one further than the band.
    canvas.clipped(rectangle(band, 14), [&] {
        canvas.fill(vertical(band, darker(label.color, 0.1), darker(label.color, 0.34)));
        drawSunburst(canvas, {-174, -2}, 330, white.faded(0.16), 14);
        canvas.fill(rectangle({150, -45, 70, 86}), navy.faded(0.35));
    });
    canvas.outlined(circle({-174, -2}, 30), cream, gold, 3);
    drawEmoji(canvas, label.emblem, {-174, -2}, 44);
    // Starting at -128 with at most 266, the title ends by 138 and stays clear of the perforation
    // at 150.
    drawText(canvas, label.title, {-128, -17},
             {.font = Font::script,
              .size = 41,
              .color = cream,
              .align = Align::left,
              .maxWidth = 266,
              .outlineColor = darker(label.color, 0.6),
              .drop = 2});
    drawText(canvas, label.caption, {-126, 22},
             {.size = 15, .color = lighter(gold, 0.55), .align = Align::left, .tracking = 0.12});
    // Has to follow the band, because its notches are erased from what is already painted.
    drawTearOff(canvas, label);
}

void drawSeal(Canvas& canvas, const char* above, const char* below)
{
    // Off centre, to keep clear of the button's label.
    constexpr Point centre{6, -6};
    const Shape seal = star(centre, 31, 16, 0.86);
    // The shadow goes down first, so that the seal covers all of it but the rim.
    canvas.shadow(seal, {.blur = 3, .offset = {0, 2}});
    canvas.outlined(seal, vertical(-35, 35, lighter(gold, 0.4), gold), cream, 1.5);
    // Within this block the origin is the seal's centre, so the two lines are placed around zero.
    // Only the text is turned and scaled, not the star.
    canvas.placed({.at = centre, .scale = 0.9, .rotation = 12}, [&] {
        drawText(canvas, above, {0, -7},
                 {.font = Font::displayHeavy, .size = 20, .color = red, .maxWidth = 48});
        drawText(canvas, below, {0, 10}, {.size = 12, .maxWidth = 48});
    });
}

// Draws around the picture's centre; the disc of radius 14 and half its outline come to 15.25 of
// the 17 there are.
void drawCount(Canvas& canvas, int count)
{
    canvas.outlined(circle({}, 14), vertical(-14, 14, lighter(red, 0.15), red), cream, 2.5);
    drawText(canvas, std::to_string(count), {},
             {.font = Font::bodyBold, .size = 21, .color = white});
}

} // namespace

void addCards(Jobs& jobs)
{
    addImage(jobs, "gfx/panels/halfPanel.png", {475, 643}, drawBlankCard);
    for (const Label& label : labels) {
        // Takes the label by value, so that the drawing does not lean on the loop.
        addImage(jobs, std::string("gfx/panels/") + label.file + ".png", {440, 90},
                 [label](Canvas& canvas) { drawLabel(canvas, label); });
    }
    addImage(jobs, "gfx/btn/newBonusLevelsBadge.png", {80, 80},
             [](Canvas& canvas) { drawSeal(canvas, "NEW", "PERKS"); });
    addImage(jobs, "gfx/btn/morePuzzlesHereBadge.png", {80, 80},
             [](Canvas& canvas) { drawSeal(canvas, "MORE", "HERE"); });
    // The count is both part of the file name and the number on the badge. It is captured by copy,
    // since the loop variable is gone after each round.
    for (const int count : {1, 2}) {
        addImage(jobs, "gfx/misc/dailyBadge" + std::to_string(count) + ".png", {34, 34},
                 [count](Canvas& canvas) { drawCount(canvas, count); });
    }
}

} // namespace roamly::bake::home
