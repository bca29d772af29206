// The two privacy panels, and the policy that they show.
#include "bake/kit/buttons.h"
#include "bake/kit/figures.h"
#include "bake/kit/image.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/kit/titles.h"

namespace roamly::bake {
namespace {

using namespace palette;

constexpr Size buttonSize{234, 48};

// The outline is drawn about the origin and runs from -50 to 52, so dividing by 100 makes `size`
// roughly its height. It must be scaled before it is moved, or the scaling would shift its centre
// too.
void drawShield(Canvas& canvas, Point centre, double size)
{
    const Shape shield = path("M0 -50 C15 -40 30 -37 42 -37 C44 5 30 35 0 52 C-30 35 -44 5 -42 -37 "
                              "C-30 -37 -15 -40 0 -50 Z")
                             .scaled(size / 100)
                             .moved(centre);
    drawEnamel(canvas, shield, blue);
    drawIcon(canvas, Icon::lock, centre, size * 0.46, white);
}

void drawBlankSheet(Canvas& canvas)
{
    constexpr Rect card{-257, -392, 514, 604};
    // Veils the whole screen, so it has to come before the card.
    canvas.fill(navy.faded(0.72));
    drawCard(canvas, card);
    // The stripes are plain rectangles, 11 high, along the card's upper and lower edges. The clip
    // cuts them to the rounded corners, with the radius of a default CardStyle.
    canvas.clipped(rectangle(card, CardStyle{}.cornerRadius), [&] {
        for (const double top : {card.top, card.bottom() - 11})
            drawAirmailStripes(canvas, rectangle({card.left, top, card.width, 11}));
    });
}

// Laid out for a picture of 488 by 546 with the origin in its middle, so x runs from -244 to 244.
// Both paragraphs keep to the same column, from -222 to 222.
void drawConsentRequest(Canvas& canvas)
{
    drawShield(canvas, {-182, -222}, 84);
    drawText(canvas, "Before we fly", {-124, -224},
             {.font = Font::script, .size = 56, .align = Align::left});
    drawParagraph(canvas,
                  "May we collect statistics on how the game is played, and let ad networks use "
                  "your device's advertising ID?",
                  {-222, -154, 444, 96},
                  {.font = Font::bodyMedium, .size = 25, .align = Align::left});
    drawParagraph(canvas,
                  "Close this card to say no. The game is the same either way, and you can change "
                  "your mind in the settings.",
                  {-222, -48, 444, 84}, {.font = Font::body, .size = 22, .align = Align::left});
    canvas.fill(circle({-150, 164}, 86), lighter(sky, 0.7));
    drawVelsa(canvas, {-156, 268}, 212, Pose::present);
}

// The poster covers -228 to 222 across and -256 to -6 down. The shield and the words come after
// the clipped scenery, so they stand on top of it.
void drawPromise(Canvas& canvas)
{
    constexpr Rect poster{-228, -256, 450, 250};
    canvas.clipped(rectangle(poster, 18), [&] {
        canvas.fill(vertical(poster, darker(blue, 0.4), sky));
        drawSunburst(canvas, {130, -90}, 380, white.faded(0.22), 20);
        drawCloud(canvas, {140, poster.bottom() + 4}, 260, 1);
        // Her position lies 76 below the poster's lower edge, and the clip cuts off what hangs
        // over.
        drawVelsa(canvas, {140, 70}, 310, Pose::present, true);
    });
    drawShield(canvas, {-170, -190}, 78);
    // With the left edge at -122 and a width of at most 180, the lines end by x = 58, short of
    // Velsa at 140.
    drawText(canvas, "Your journey\nis your own.", {-122, -190},
             {.font = Font::script,
              .size = 36,
              .color = cream,
              .align = Align::left,
              .maxWidth = 180,
              .lineHeight = 1.05});
    drawParagraph(canvas, "Here is what the game keeps, what it sends, and why.",
                  {-206, -124, 230, 96},
                  {.font = Font::bodyMedium, .size = 23, .color = white, .align = Align::left});
}

void drawSettingsLabel(Canvas& canvas)
{
    // Starts in the top left corner of the picture, which is 457 by 762, and ends at y = -271, 15
    // above the poster of drawPromise.
    drawHeading(canvas, {-228, -381, 390, 110}, {"Privacy", "THE SMALL PRINT", "🔒", teal});
    drawPromise(canvas);
    drawText(canvas, "TAP TO ALLOW OR REFUSE", {0, 368},
             {.size = 19, .color = slate, .tracking = 0.1});
}

// Shared by both states, so the box looks the same whether or not it is ticked.
void drawCheckBox(Canvas& canvas, Point centre)
{
    canvas.outlined(rectangle(box(centre.x, centre.y, 23, 23), 4), white, navy, 2.5);
}

void drawTick(Canvas& canvas)
{
    // Moved down and to the left to make room for the tick, which sticks out at the top right. The
    // box's left side ends up 3.5 from the picture's edge, just as in the smaller unticked
    // picture: 21.5 - 6.5 - 11.5 and 15 - 11.5.
    drawCheckBox(canvas, {-6.5, 4});
    const Shape tick = polyline({{-13, 2}, {-6, 10}, {15, -14}});
    // The wider cream stroke goes first and leaves a rim of 2 on either side of the green one,
    // which parts the tick from the box's navy outline.
    canvas.stroke(tick, cream, 10);
    canvas.stroke(tick, green, 6);
}

} // namespace

void bakePrivacy(Jobs& jobs)
{
    jobs.addCopy("privacyPolicy.txt", jobs.content("texts/privacyPolicy.txt"));

    addImage(jobs, "gfx/tutorial/privacyPanelBlank.png", screenSize, drawBlankSheet);
    addImage(jobs, "gfx/tutorial/privacyPanelGraphic.png", {488, 546}, drawConsentRequest);
    // One function draws both states. The flag picks the colour and the check mark, and drawButton
    // receives it as well.
    addButton(jobs, "gfx/btn/consentButton.png", buttonSize, [](Canvas& canvas, bool isGiven) {
        const ButtonStyle style{.label = "I consent",
                                .color = isGiven ? green : blue,
                                .icon = isGiven ? Icon::check : Icon::none};
        drawButton(canvas, canvas.bounds(), style, isGiven);
    });
    addButton(jobs, "gfx/btn/okButton3.png", buttonSize, {.label = "OK", .color = green});
    // Pressing it gives consent, so it says so.
    addImage(jobs, "gfx/btn/okButton3Grey.png", buttonSize, [](Canvas& canvas) {
        drawButton(canvas, canvas.bounds(), {.label = "OK, allow both", .color = slate});
    });
    addButton(jobs, "gfx/btn/privacyPolicyButton.png", buttonSize,
              {.label = "Privacy Policy", .color = purple});

    // These sizes go with the fixed coordinates in the drawing functions, so a change to one needs
    // a change to the other.
    addImage(jobs, "gfx/panels/privacyPanelLabel.png", {457, 762}, drawSettingsLabel);
    addImage(jobs, "gfx/panels/consentChecked.png", {43, 39}, drawTick);
    addImage(jobs, "gfx/panels/consentUnchecked.png", {30, 29},
             [](Canvas& canvas) { drawCheckBox(canvas, {}); });
}

} // namespace roamly::bake
