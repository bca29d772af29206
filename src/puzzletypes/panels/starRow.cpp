/*
 * Draws the blanks of a star row at once and pops a star over a blank when its slot is filled.
 * Stars go into the found group and sparkles into the game's foreground, so neither is a child of
 * the row. A caller either names the slots through fill or lets fillNext count them. Only fillNext
 * advances the count that isFull reads.
 */
#include "puzzletypes/panels/starRow.h"

#include "ui/effects.h"
#include "ui/game.h"

namespace roamly::puzzletypes {
namespace {

constexpr Size swollenStar{70, 68};

struct Sparkle {
    double size;
    Point offset;
    double rotation;
    double rise;
};

constexpr Sparkle sparkles[] = {
    {.size = 21, .offset = {-20, -5}, .rotation = -10, .rise = 55},
    {.size = 18, .offset = {0, -15}, .rotation = 0, .rise = 85},
    {.size = 23, .offset = {20, -10}, .rotation = 10, .rise = 65},
};

} // namespace

StarRow::StarRow(Group& parent, Game& game, Group& found, StarLayout layout)
    : Group(parent), game_(game), found_(found), layout_(std::move(layout))
{
    for (const Point slot : layout_.slots)
        addImage(*this, "gfx/misc/starBlanks.png", layout_.blank, slot).alpha = layout_.blankAlpha;
}

void StarRow::fill(std::size_t slot)
{
    if (slot >= layout_.slots.size())
        return;
    Image& star = addImage(found_, ui::starArt, layout_.star, layout_.slots[slot]);
    star.animate(300ms).sizeTo(swollenStar);
    // The star swells for 300 ms, holds for 100, and settles to its layout size by 700 ms.
    star.animate(300ms).delayed(400ms).sizeTo(layout_.star);
    throwSparkles(star.position);
}

void StarRow::throwSparkles(Point from)
{
    for (const Sparkle& sparkle : sparkles) {
        Image& image = addImage(game_.foreground(), ui::starArt, {sparkle.size, sparkle.size},
                                from + sparkle.offset);
        image.rotation = sparkle.rotation;
        // Hanging sparkles keep their sideways offset but drop their own height for the common
        // line.
        if (layout_.sparklesHang) {
            image.anchor = anchors::top;
            image.position.y = layout_.sparkleLine;
        }
        image.animate(450ms).yTo(layout_.sparkleLine - sparkle.rise);
        // Each sparkle is gone at 400 ms, just before its 450 ms rise would end.
        image.animate(200ms).delayed(200ms).fadeTo(0).thenRemove();
    }
}

} // namespace roamly::puzzletypes
