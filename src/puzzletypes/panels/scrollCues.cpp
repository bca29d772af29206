/*
 * Shows that a list can be scrolled, with two arrows and a hint that start out invisible. The
 * owner raises their alpha and passes the list's scroll events to follow, which fades them in
 * answer. Movement dims both arrows, and reaching an end puts out the arrow that points there.
 */
#include "puzzletypes/panels/scrollCues.h"

#include "ui/style.h"

namespace roamly::puzzletypes {
namespace {

constexpr const char* arrowArt = "gfx/btn/downButton.png";
constexpr Size arrowSize{43, 44};
/// Clear of the top bar, which a list may run up to on a phone.
constexpr double upArrowY = -434;
constexpr double lineGap = 6;
// The right arrow edge to clear is 228 - 21.5 = 206.5, and lines end at 200 + 6 = 206, so there is
// half a unit to spare.
static_assert(listLineEnd + lineGap <= listArrowX - arrowSize.width / 2);
constexpr Milliseconds revealTimePerEntry = 75ms;

} // namespace

Rect listWindow(double top, double height)
{
    return {-ui::contentSize.width / 2, top, ui::contentSize.width, height};
}

// Jumps to the end, then glides back at a time that grows with the list: 10 entries take 750 ms.
// The list must be filled first, or there is no end to start from.
void revealList(engine::ScrollView& list, std::size_t entries)
{
    list.scrollTo(list.maxOffset());
    list.scrollTo(0, revealTimePerEntry * entries);
}

ScrollCues::ScrollCues(Group& parent, const Rect& window)
    : Group(parent), upButton(addImage(*this, arrowArt, arrowSize, {listArrowX, upArrowY})),
      downButton(addImage(*this, arrowArt, arrowSize, {listArrowX, window.bottom() - 34})),
      scrollForClues(
          addImage(*this, "gfx/misc/scrollForClues.png", {363, 54}, {0, window.bottom()}))
{
    upButton.rotation = 180;
    upButton.alpha = downButton.alpha = scrollForClues.alpha = 0;
}

void ScrollCues::follow(engine::ScrollEvent event)
{
    switch (event) {
    case engine::ScrollEvent::touched:
        scrollForClues.animate(100ms).fadeTo(0);
        break;
    case engine::ScrollEvent::moved:
        // Dims both, so an arrow that went out at one end returns once the list moves again.
        fadeArrows(dimmed);
        break;
    case engine::ScrollEvent::reachedTop:
        upButton.animate(fadeTime).fadeTo(0);
        break;
    case engine::ScrollEvent::reachedBottom:
        downButton.animate(fadeTime).fadeTo(0);
        break;
    }
}

void ScrollCues::fadeArrows(double alpha, Milliseconds delay)
{
    upButton.animate(fadeTime).delayed(delay).fadeTo(alpha);
    downButton.animate(fadeTime).delayed(delay).fadeTo(alpha);
}

void ScrollCues::fadeHintOut(Milliseconds delay)
{
    scrollForClues.animate(fadeTime).delayed(delay).fadeTo(0);
}

void ScrollCues::settleArrows()
{
    upButton.cancelTasks();
    downButton.cancelTasks();
}

} // namespace roamly::puzzletypes
