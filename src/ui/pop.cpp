#include "ui/pop.h"

#include "ui/game.h"
#include "ui/style.h"

#include <algorithm>

namespace roamly::ui {
namespace {

/// Where a swell peaks, and how far the text stands aside meanwhile, in its parent's units.
struct Peak {
    double size;
    Point shift;
};

/// The letters of every word that the text shows while swollen.
Rect inkAt(const Text& text, const Pop& how, double size)
{
    Rect ink = text.screenInkOf(text.text(), size);
    if (!how.turnsInto.empty())
        ink = ink.unitedWith(text.screenInkOf(how.turnsInto, size));
    return ink;
}

/// The largest size, between the rest and the peak asked for, at which the letters are no wider
/// and no taller than the room. Their width and height grow steadily with the size.
double largestFittingSize(const Text& text, const Pop& how, const Rect& room)
{
    const auto fits = [&](double size) {
        const Rect ink = inkAt(text, how, size);
        return ink.width <= room.width && ink.height <= room.height;
    };
    if (fits(how.peakSize))
        return how.peakSize;
    double fitting = how.restSize;
    double tooLarge = how.peakSize;
    for (int step = 0; step < 12; ++step) {
        const double middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

/// How far a box must move to lie inside the room along one axis, or to stand in its middle when
/// it is the larger.
double moveInto(double low, double high, double roomLow, double roomHigh)
{
    if (high - low > roomHigh - roomLow)
        return (roomLow + roomHigh - low - high) / 2;
    return std::max(roomLow - low, 0.0) + std::min(roomHigh - high, 0.0);
}

Peak peakWithin(const Text& text, const Pop& how, const Rect& room)
{
    const double size = largestFittingSize(text, how, room);
    const Rect ink = inkAt(text, how, size);
    const Point onScreen{moveInto(ink.left, ink.right(), room.left, room.right()),
                         moveInto(ink.top, ink.bottom(), room.top, room.bottom())};
    const engine::Transform toParent = text.parent()->toScreen().inverse();
    return {size, toParent(onScreen) - toParent({0, 0})};
}

} // namespace

void pop(Text& text, const Pop& how)
{
    const Peak peak = how.room ? peakWithin(text, how, *how.room) : Peak{how.peakSize, {}};
    auto growth = text.animate(how.growTime).delayed(how.delay).fontSizeTo(peak.size);
    auto settling =
        text.animate(how.settleTime).delayed(how.delay + how.settleAt).fontSizeTo(how.restSize);
    if (peak.shift != Point{}) {
        growth.moveTo(text.position + peak.shift);
        settling.moveTo(text.position);
    }
}

Rect roomBelowTopBar(Game& game)
{
    constexpr double edgeMargin = 6;
    const Rect screen = game.stage().visibleArea();
    const double top = topBarY(game.variables.formFactorGlobal) + topBarReach;
    return {screen.left + edgeMargin, top, screen.width - 2 * edgeMargin,
            screen.bottom() - edgeMargin - top};
}

} // namespace roamly::ui
