// The share overlay's buttons card, and the card on which a Daily time is passed round.
#include "bake/art/completion/poster.h"

namespace roamly::bake::completion {
namespace {

using namespace palette;

void drawButtonsCard(Canvas& canvas)
{
    // The picture leaves 12 units at the sides and below but 8 above, because the shadow falls
    // downwards. Only the heading is drawn, high up, and the rest of the card stays free for the
    // buttons.
    const Rect card = box(0, -2, 333, 204);
    drawAirmailNote(canvas, card, 16, 9, {.blur = 6, .offset = {0, 3}});
    drawText(canvas, "Tell your friends!", {0, -59}, {.font = Font::script, .size = 38});
}

void drawTimeCard(Canvas& canvas)
{
    const Rect card = inset(canvas.bounds(), 1);
    // The strips and the clouds are laid out for the wider completion card, 518 units against 461
    // here, so the clip is what fits them to this one.
    canvas.clipped(rectangle(card, 20), [&] {
        canvas.fill(cream);
        drawSky(canvas, strip(-202, 20), rgb(0x1B62AB), rgb(0x72C8E8), {0, 10});
        drawConfetti(canvas, {-220, -190, 440, 150}, 20);
        drawClimbingAirliner(canvas, {10, -62}, 210);
        // The front row has the paper's cream and reaches down to 40, past the end of the sky at
        // 20, so the sky's straight lower edge disappears behind it.
        drawCloudBank(canvas, -2, cream, rgb(0xC9E7F6));
        drawHeadline(canvas, "Quonder Roamly", {0, -150}, 60, 410);
        drawIcon(canvas, Icon::plane, {-192, -227}, 30, red);

        drawText(canvas, "I solved the Daily Puzzle in", {0, 42}, {.size = 30});
        // Left empty for the time. It spans x from -110 to 110, between the two heads.
        drawWell(canvas, box(0, 116, 220, 86));
        drawVelsaHead(canvas, {-168, 116}, 84);
        drawBrannicHead(canvas, {168, 114}, 90);
        drawText(canvas, "Can you beat my time?", {0, 198},
                 {.font = Font::script, .size = 38, .color = orange});
        drawAirmailStripes(canvas, rectangle(strip(card.bottom() - 14, card.bottom())));
    });
}

} // namespace

void addSharing(Jobs& jobs)
{
    addImage(jobs, "gfx/panels/socialButtonsPanel.png", {357, 224}, drawButtonsCard);
    addImage(jobs, "gfx/panels/dailySharePanel.png", {463, 504}, drawTimeCard);
}

} // namespace roamly::bake::completion
