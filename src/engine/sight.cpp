#include "engine/sight.h"

#include "engine/group.h"
#include "engine/stage.h"

#include <algorithm>

namespace roamly::engine {
namespace {

/// Whether an object drawn after the box, with its parent at `parentToScreen`, is opaque all
/// over the box, which is in screen units.
bool hidesBox(const Object& object, const Transform& parentToScreen, const Rect& box)
{
    if (!object.isShown() || object.alpha < 1)
        return false;
    const Transform toScreen = parentToScreen * object.toParent();
    if (!toScreen.isInvertible())
        return false;
    const Rect local = toScreen.inverse().boundsOf(box);
    if (object.hides(local))
        return true;
    const auto* group = dynamic_cast<const Group*>(&object);
    if (!group || (group->clipBox && !group->clipBox->encloses(local)))
        return false;
    return std::ranges::any_of(group->children(),
                               [&](const auto& child) { return hidesBox(*child, toScreen, box); });
}

/// Whether every group from this one up is drawn at full opacity, so that what it holds can hide
/// what lies behind.
bool isOpaqueUpwards(const Group* group)
{
    for (; group; group = group->parent()) {
        if (group->alpha < 1)
            return false;
    }
    return true;
}

/// Whether something drawn after the object, in its own group or in any group around it, hides
/// the box.
bool isCovered(const Object& object, const Rect& box)
{
    for (const Object* level = &object; const Group* parent = level->parent(); level = parent) {
        const auto& siblings = parent->children();
        auto later = std::ranges::find(siblings, level, &std::unique_ptr<Object>::get);
        if (later == siblings.end())
            return false;
        if (!isOpaqueUpwards(parent))
            continue;
        const Transform parentToScreen = parent->toScreen();
        for (++later; later != siblings.end(); ++later) {
            if (hidesBox(**later, parentToScreen, box))
                return true;
        }
    }
    return false;
}

/// The part of a box, in the parent's units, that the screen and the clips around it let show, in
/// screen units; empty when an ancestor is hidden.
Rect shownPart(const Object& object, const Rect& boxInParent)
{
    const Group* parent = object.parent();
    if (!object.isVisible || !parent)
        return {};
    Rect part = parent->toScreen().boundsOf(boxInParent).intersection(object.stage().visibleArea());
    for (const Group* group = parent; group; group = group->parent()) {
        if (!group->isShown())
            return {};
        if (group->clipBox)
            part = part.intersection(group->toScreen().boundsOf(*group->clipBox));
    }
    return part;
}

} // namespace

bool mayBeSeen(const Object& object, const Rect& boxInParent)
{
    if (object.alpha <= 0)
        return false;
    const Rect part = shownPart(object, boxInParent);
    return !part.isEmpty() && !isCovered(object, part);
}

bool mayBeSeen(const Object& object)
{
    return mayBeSeen(object, object.toParent().boundsOf(object.reach()));
}

} // namespace roamly::engine
