// The buttons along the top of the puzzle screen. They stand on any of the five skies.
#include "bake/kit/buttons.h"

namespace roamly::bake {
namespace {

using namespace palette;

ButtonStyle creamButtonWith(Icon icon)
{
    return {.color = rgb(0xFBEFD0), .icon = icon, .ink = navy};
}

void drawBackButton(Canvas& canvas, bool down)
{
    ButtonStyle style = creamButtonWith(Icon::back);
    style.roundness = 0.5;
    drawButton(canvas, box(0, 0, 66, 70), style, down);
}

void drawShoppingButton(Canvas& canvas, bool down)
{
    const Rect face = drawButton(canvas, canvas.bounds(), creamButtonWith(Icon::none), down);
    canvas.placed({.at = face.centre()}, [&] {
        canvas.outlined(path("M-11-6H11L13 14H-13Z"), navy, navy, 1.5);
        canvas.stroke(path("M-6-6V-9A6 6 0 0 1 6-9V-6"), navy, 3);
        canvas.fill(star({0, 4.5}, 7.5), gold);
    });
}

void drawHideTimer(Canvas& canvas, bool down)
{
    canvas.fill(capsule(canvas.bounds()), navy.faded(down ? 0.9 : 0.55));
    drawText(canvas, "HIDE TIME", {}, {.size = 11.5, .color = cream, .tracking = 0.1});
}

} // namespace

void bakeTopBar(Jobs& jobs)
{
    addButton(jobs, "gfx/btn/backButton.png", {90, 90}, drawBackButton);
    addButton(jobs, "gfx/btn/hintButton.png", {175, 44}, [](Canvas& canvas, bool down) {
        // A little larger than the picture, to leave the face as much room as can be for the count.
        drawButton(canvas, inset(canvas.bounds(), -1.5, -0.5), {.color = berry}, down);
    });
    addImage(jobs, "gfx/btn/buttonGlow.png", {210, 86}, [](Canvas& canvas) {
        const Shape glow = rectangle(box(0, 0, 184, 56), 20);
        canvas.shadow(glow, {.blur = 13, .offset = {}, .color = rgb(0xFFE27A)});
    });
    addButton(jobs, "gfx/btn/shoppingButton.png", {69, 60}, drawShoppingButton);
    addButton(jobs, "gfx/btn/helpButton.png", {69, 60}, creamButtonWith(Icon::question));
    addButton(jobs, "gfx/btn/hideTimerButton.png", {83, 13}, drawHideTimer);
    addButton(jobs, "gfx/btn/showTimerButton.png", {66, 42}, creamButtonWith(Icon::clock));
}

} // namespace roamly::bake
