// The buttons, marks and cards that several screens share.
#include "bake/kit/buttons.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

#include <fmt/core.h>

namespace roamly::bake {
namespace {

using namespace palette;

constexpr Rect fullCard{-257.5, -492, 515, 992};

/// A flat disc, so that it stays round at every size it is shown in.
void addRoundButton(Jobs& jobs, const std::string& name, Icon icon, Color color)
{
    addButton(jobs, name, {50, 50}, [icon, color](Canvas& canvas, bool down) {
        const Color face = down ? darker(color, 0.25) : color;
        canvas.shadow(circle({}, 22), {.blur = 2.5, .offset = {0, 1}});
        canvas.outlined(circle({}, 19.5), vertical(-20, 20, lighter(face, 0.18), face), cream, 2.5);
        drawIcon(canvas, icon, {}, down ? 21 : 23, white);
    });
}

/// Low in its picture, to fit both inside the status bar and under the statistics' last band.
void addClaimButton(Jobs& jobs, const std::string& name, const std::string& label)
{
    addButton(jobs, name, {182, 91}, [label](Canvas& canvas, bool down) {
        drawButton(
            canvas, box(-4, 3, 170, 76),
            {.label = label, .color = gold, .icon = Icon::bulb, .ink = navy, .labelSize = 26},
            down);
    });
}

/// Slimmer than its picture, whose box overlaps the postcard or the frame beside it.
void addDestinationButton(Jobs& jobs, const std::string& name, double y, const ButtonStyle& style)
{
    addButton(jobs, name, {414, 129}, [y, style](Canvas& canvas, bool down) {
        drawButton(canvas, box(0, y, 414, 100), style, down);
    });
}

/// The rim sets it off from a sky of its own colour.
void addMenuButton(Jobs& jobs, const std::string& name, Color color)
{
    addButton(jobs, name, {375, 70}, [color](Canvas& canvas, bool down) {
        canvas.fill(rectangle(inset(canvas.bounds(), 1.2, 1), 22), cream);
        drawButton(canvas, canvas.bounds(), {.color = color}, down);
    });
}

void addButtons(Jobs& jobs)
{
    // The game writes the labels of these, and shows them at several proportions close to these.
    for (std::size_t i = 0; i < std::size(menuColors); ++i)
        addMenuButton(jobs, fmt::format("gfx/btn/menuButton{}.png", i + 1), menuColors[i]);
    addButton(jobs, "gfx/btn/bigBlueButton.png", {384, 87}, ButtonStyle{.color = blue});
    addButton(jobs, "gfx/btn/bigGreenButton.png", {384, 87}, ButtonStyle{.color = green});

    addButton(jobs, "gfx/btn/okButton2.png", {138, 51},
              {.label = "OK", .color = green, .labelSize = 30});
    addDestinationButton(jobs, "gfx/btn/destinationShareButton.png", 14,
                         {.label = "Share Postcard", .icon = Icon::share, .labelSize = 42});
    addDestinationButton(
        jobs, "gfx/btn/destinationOnwardButton.png", -6,
        {.label = "Fly Onward!", .color = green, .icon = Icon::plane, .labelSize = 46});
    addClaimButton(jobs, "gfx/btn/claimHintButton.png", "Claim\nHint");
    addClaimButton(jobs, "gfx/btn/claimHintsButton.png", "Claim\n2 Hints");
    addRoundButton(jobs, "gfx/btn/closeButton.png", Icon::close, red);
    addRoundButton(jobs, "gfx/btn/questionMarkButton.png", Icon::question, blue);
    addRoundButton(jobs, "gfx/btn/questionMarkButton2.png", Icon::question, purple);
}

void addMarks(Jobs& jobs)
{
    addImage(jobs, "gfx/btn/downButton.png", {43, 44}, [](Canvas& canvas) {
        canvas.outlined(circle({}, 15), navy, cream, 2);
        canvas.stroke(path("M-7-2L0 5L7-2"), gold, 4.5);
    });
    addImage(jobs, "gfx/misc/greenCheck.png", {53, 53}, [](Canvas& canvas) {
        canvas.shadow(circle({}, 23), {.blur = 3, .offset = {0, 1}});
        canvas.outlined(circle({}, 20.5), vertical(-20, 20, rgb(0x4FBF6B), green), cream, 3);
        drawIcon(canvas, Icon::check, {}, 27, white);
    });
    addImage(jobs, "gfx/misc/scrollBar.png", {20, 60},
             [](Canvas& canvas) { canvas.fill(capsule(box(0, 0, 7, 52)), navy.faded(0.45)); });
}

void drawFullCard(Canvas& canvas)
{
    constexpr double stripHeight = 11;
    drawCard(canvas, fullCard);
    canvas.clipped(rectangle(fullCard, CardStyle{}.cornerRadius), [&] {
        // A little morning light behind the heading; lists and their fades need plain cream.
        canvas.fill(vertical(fullCard.top, -374, lighter(gold, 0.62), cream));
        canvas.fill(sunburstShape({-196, -412}, 520, 22),
                    vertical(fullCard.top, -374, cream.faded(0.55), cream.faded(0)));
        for (const double top : {fullCard.top, fullCard.bottom() - stripHeight})
            drawAirmailStripes(canvas,
                               rectangle({fullCard.left, top, fullCard.width, stripHeight}));
    });
}

/// Lets a list melt into the card at its upper edge, and keeps clear of the card's own rim.
void drawListFade(Canvas& canvas)
{
    canvas.fill(rectangle(inset(canvas.bounds(), 4, 0)), vertical(1, 30, cream, cream.faded(0)));
}

} // namespace

void bakeCommonControls(Jobs& jobs)
{
    addButtons(jobs);
    addMarks(jobs);
    addImage(jobs, "gfx/panels/fullPanel.png", screenSize, drawFullCard);
    addImage(jobs, "gfx/panels/fullScreenPanel.png", screenSize, drawFullCard);
    addImage(jobs, "gfx/panels/panelFade.png", {515, 60}, drawListFade);
}

} // namespace roamly::bake
