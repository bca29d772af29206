/*
 * Turns the steps of a touch into presses and releases, and lets a scroll view take the touch over
 * once it becomes a drag.
 */
#include "engine/widgets/pressable.h"

#include "engine/widgets/scrollView.h"

namespace roamly::engine {
namespace {

/// Runs a copy, since an action may replace itself.
void run(Action action)
{
    if (action)
        action();
}

} // namespace

Pressable::Pressable(Group& parent, Point position) : Group(parent, position)
{
    onTouch([this](const Touch& touch) { return follow(touch); });
}

bool Pressable::follow(const Touch& touch)
{
    touchPoint_ = touch.position;
    if (touch.phase == TouchPhase::began) {
        press();
        return true;
    }
    ScrollView* list = dragsList ? dragsList : ScrollView::around(*this);
    if (list && list->takeOver(touch))
        isHeld_ = false;

    // Reads `isHeld_` before the next line clears it at the end of the touch, or `onRelease` would
    // never run.
    const bool isUnderFinger = isHeld_ && isEnabled && covers(touch.position);
    isHeld_ = isHeld_ && !touch.isOver();
    showPressed(isHeld_ && isUnderFinger);
    if (isUnderFinger && touch.phase == TouchPhase::ended)
        run(onRelease);
    return true;
}

void Pressable::press()
{
    takeFocus();
    ScrollView* list = ScrollView::around(*this);
    // A touch that stops a fast glide counts as no press, so neither `onPress` nor `onRelease`
    // runs for it.
    const bool onlyStopsTheList = list && list->catchGlide();
    isHeld_ = isEnabled && !onlyStopsTheList;
    if (!isHeld_)
        return;
    showPressed(true);
    run(onPress);
}

} // namespace roamly::engine
