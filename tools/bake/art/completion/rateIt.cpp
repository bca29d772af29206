// The comment card on which a puzzle is rated, and the note that slides out from under it.
#include "bake/art/completion/poster.h"

namespace roamly::bake::completion {
namespace {

using namespace palette;

void drawCommentCard(Canvas& canvas)
{
    // Smaller than its picture and 2 units above the middle, so that the shadow, which falls
    // downwards, has room: 8 units are free above the card and 12 below.
    const Rect card = box(0, -2, 498, 300);
    drawAirmailNote(canvas, card, 18, 9, {.blur = 6, .offset = {0, 2}});
    drawText(canvas, "How was this puzzle?", {0, -103}, {.font = Font::script, .size = 48});
    drawCaption(canvas, "TAP A STAR TO RATE IT", {0, -64}, 16, blue);
    // The space between the caption at -64 and this line stays empty for the stars.
    drawPerforation(canvas, {-226, 46}, {226, 46});
}

void drawNote(Canvas& canvas)
{
    // Raised by 2 for its shadow, like the card above, with 4 units free over it and 8 under it.
    const Rect note = box(0, -2, 470, 148);
    canvas.shadow(rectangle(note, 14), {.blur = 4, .offset = {0, 2}});
    canvas.outlined(rectangle(note, 14), navy, gold, 2);
    drawVelsaHead(canvas, {-182, 20}, 76);
    // The words are part of the picture, so renaming the setting they mention calls for a new
    // bake. Their box ends at x 220, which is 15 short of the note's edge.
    drawTextInBox(canvas,
                  "Ratings show us which puzzles you enjoy. To skip this card, switch off "
                  "Puzzle 'Flair' in Settings.",
                  {-132, -22, 352, 84},
                  {.font = Font::bodyMedium, .size = 20, .color = cream, .align = Align::left});
}

} // namespace

void addRateIt(Jobs& jobs)
{
    addImage(jobs, "gfx/panels/rateItPanelUpper.png", {520, 320}, drawCommentCard);
    addImage(jobs, "gfx/panels/rateItPanelLower.png", {490, 160}, drawNote);
    addImage(jobs, "gfx/misc/blueStarBlank.png", {74, 70}, [](Canvas& canvas) {
        drawStar(canvas, {0, 3}, 33, blue);
    });

    // One size for all three, so they line up side by side. The lettering makes up for the length
    // of the label, from 22 for the longest to 30 for the shortest.
    constexpr Size size{154, 66};
    addButton(jobs, "gfx/btn/whatsThisButton.png", size,
              {.label = "What's This?", .labelSize = 22});
    addButton(jobs, "gfx/btn/rateItButton.png", size,
              {.label = "Rate It!", .color = green, .labelSize = 30});
    addButton(jobs, "gfx/btn/noThanksButton.png", size,
              {.label = "No Thanks", .color = orange, .labelSize = 24});
}

} // namespace roamly::bake::completion
