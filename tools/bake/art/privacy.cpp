// The two privacy panels, and the policy that they show.
#include "bake/kit/buttons.h"
#include "bake/kit/figures.h"
#include "bake/kit/image.h"
#include "bake/kit/lettering.h"
#include "bake/kit/panels.h"

namespace roamly::bake {
namespace {

using namespace palette;

constexpr Size buttonSize{234, 48};

void drawShield(Canvas& canvas, Point centre, double size)
{
    const Shape shield =
        path("M0 -50 C15 -40 30 -37 42 -37 C44 5 30 35 0 52 C-30 35 -44 5 -42 -37 "
             "C-30 -37 -15 -40 0 -50 Z")
            .scaled(size / 100)
            .moved(centre);
    drawEnamel(canvas, shield, blue);
    drawIcon(canvas, Icon::lock, centre, size * 0.46, white);
}

void drawBlankSheet(Canvas& canvas)
{
    canvas.fill(navy.faded(0.72));
    drawCard(canvas, {-257, -385, 514, 590});
}

void drawConsentRequest(Canvas& canvas)
{
    drawShield(canvas, {-182, -222}, 84);
    drawText(canvas, "Before we fly", {-124, -224},
             {.font = Font::script, .size = 56, .align = Align::left});
    drawParagraph(canvas,
                  "May we collect statistics on how the game is played, and let ad networks use "
                  "your device's advertising ID?\n"
                  "Close this card to say no. The game is the same either way, and you can change "
                  "your mind in the settings.",
                  {-222, -162, 444, 200}, {.font = Font::body, .size = 25, .align = Align::left});
    drawVelsa(canvas, {-158, 268}, 215, Pose::present);
}

void drawSettingsLabel(Canvas& canvas)
{
    drawText(canvas, "Privacy", {-216, -342},
             {.font = Font::script, .size = 72, .align = Align::left});
    drawVelsa(canvas, {150, -6}, 270, Pose::present, true);
    drawShield(canvas, {-172, -218}, 104);
    drawParagraph(canvas, "Your journey is your own.", {-104, -258, 170, 90},
                  {.size = 30, .color = blue, .align = Align::left});
    drawParagraph(canvas, "Here is what the game keeps, what it sends, and why.",
                  {-216, -132, 270, 110}, {.font = Font::body, .size = 26, .align = Align::left});
    drawPerforation(canvas, {-226, 4}, {226, 4});
    drawText(canvas, "TAP TO ALLOW OR REFUSE", {0, 368}, {.size = 19, .color = slate, .tracking = 0.1});
}

void drawCheckBox(Canvas& canvas, Point centre)
{
    canvas.outlined(rectangle(box(centre.x, centre.y, 23, 23), 4), white, navy, 2.5);
}

void drawTick(Canvas& canvas)
{
    drawCheckBox(canvas, {-6.5, 4});
    const Shape tick = polyline({{-13, 2}, {-6, 10}, {15, -14}});
    canvas.stroke(tick, cream, 10);
    canvas.stroke(tick, green, 6);
}

} // namespace

void bakePrivacy(Jobs& jobs)
{
    jobs.addCopy("privacyPolicy.txt", jobs.content("texts/privacyPolicy.txt"));

    addImage(jobs, "gfx/tutorial/privacyPanelBlank.png", screenSize, drawBlankSheet);
    addImage(jobs, "gfx/tutorial/privacyPanelGraphic.png", {488, 546}, drawConsentRequest);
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

    addImage(jobs, "gfx/panels/privacyPanelLabel.png", {457, 762}, drawSettingsLabel);
    addImage(jobs, "gfx/panels/consentChecked.png", {43, 39}, drawTick);
    addImage(jobs, "gfx/panels/consentUnchecked.png", {30, 29},
             [](Canvas& canvas) { drawCheckBox(canvas, {}); });
}

} // namespace roamly::bake
