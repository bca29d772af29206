// The end-of-journey panel, in the pieces that appear one after another.
#include "bake/art/completion/poster.h"

namespace roamly::bake::completion {
namespace {

using namespace palette;

// The margin of 4 leaves room for the outer half of the gold line, 2.5 units. That line is stroked
// after the clip, which would otherwise cut it to half its width.
void drawLastSunset(Canvas& canvas)
{
    const Rect area = inset(canvas.bounds(), 4);
    canvas.clipped(rectangle(area, 22), [&] {
        drawSky(canvas, area, rgb(0x3A3F8F), rgb(0xF59B5B), {150, 130});
        drawConfetti(canvas, {-235, -240, 470, 100}, 16);
        drawCloudBank(canvas, area.bottom() - 4, cream, rgb(0xFBCFA6));
    });
    canvas.stroke(rectangle(area, 22), gold, 5);
}

// The headline and the letter are the same for both texts, so the two pictures can stand in for
// each other. The letter covers x from -226 to 74, and the rest of the picture to its right stays
// transparent.
void drawClosingText(Canvas& canvas, std::string_view invitation)
{
    drawHeadline(canvas, "You've flown the\nwhole journey!", {0, -134}, 50);

    const Rect letter = box(-76, 40, 300, 184);
    drawAirmailNote(canvas, letter, 12, 7, {.blur = 5, .offset = {0, 3}});
    // The inset holds the words clear of the 7-unit striped edge and leaves them 256 by 148 units.
    // A longer invitation has to fit there.
    drawTextInBox(canvas, invitation, inset(letter, 22, 18),
                  {.font = Font::bodyMedium, .size = 21, .align = Align::left});
}

void drawMapCover(Canvas& canvas)
{
    const Shape board = rectangle(inset(canvas.bounds(), 2), 20);
    canvas.outlined(board, vertical(-170, 170, cream, sand), gold, 2);
    // The stripes are taller than the board and square at the ends, so the clip is what rounds
    // them off. Centred on 226 and 14 wide, they end at 233, flush with the board's sides.
    canvas.clipped(board, [&] {
        for (const double x : {-226.0, 226.0})
            drawAirmailStripes(canvas, rectangle(box(x, 0, 14, 349)));
    });
}

} // namespace

void addJourneyEnd(Jobs& jobs)
{
    addImage(jobs, "gfx/panels/finalPanel.png", {495, 507}, drawLastSunset);
    addImage(jobs, "gfx/panels/finalPanelMapCover.png", {470, 349}, drawMapCover);
    addImage(jobs, "gfx/panels/finalPanelAwesome.png", {454, 79},
             [](Canvas& canvas) { drawRibbon(canvas, inset(canvas.bounds(), 2), "AWESOME!"); });
    addImage(jobs, "gfx/panels/finalPanelText.png", {498, 368}, [](Canvas& canvas) {
        // The two literals join into one string, and the space that ends the first keeps the
        // sentences apart.
        drawClosingText(canvas, "Every city, every last word. Thank you for flying with us! "
                                "There is more to solve below, and another of our games to try.");
    });
    addImage(jobs, "gfx/panels/finalPanelText02.png", {498, 368}, [](Canvas& canvas) {
        drawClosingText(canvas, "Every city, every last word. Thank you for flying with us! "
                                "There is more to solve below, and a souvenir in our shop.");
    });
}

} // namespace roamly::bake::completion
