/*
 * Judges how much of an object the screen can show, by walking the tree of groups in drawing
 * order. `anyInFront` climbs from an object towards the root and hands what is drawn later to a
 * visitor, which tests one box for `isCovered` and marks a grid for `Cover`. `opaqueBoxes` walks
 * down from a root with the same `anyWithin`. Where the answer is unsure, as under a turned clip,
 * nothing is taken to be hidden: that may cost some drawing but leaves no gap.
 */
#include "engine/sight.h"

#include "engine/group.h"
#include "engine/stage.h"

#include <algorithm>
#include <cmath>

namespace roamly::engine {
namespace {

// Stands for "no clip". It is finite because an infinite left edge plus an infinite width would
// not be a number.
constexpr Rect everywhere{-1e9, -1e9, 2e9, 2e9};

bool isUpright(const Transform& transform)
{
    return transform.xy == 0 && transform.yx == 0;
}

/// Visits an object and all it holds, as `anyInFront` does.
bool anyWithin(const Object& object, const Transform& parentToScreen, const Rect& clip,
               const InFrontVisitor& visit)
{
    // Anything less than fully opaque lets what is behind shine through, and a faded group fades
    // all it holds, so the whole branch is left out.
    if (!object.isShown() || object.alpha < 1)
        return false;
    const Transform toScreen = parentToScreen * object.toParent();
    // Visitors take the inverse of this transform, so an object squashed flat must not reach them.
    if (!toScreen.isInvertible())
        return false;
    const auto* group = dynamic_cast<const Group*>(&object);
    if (!group)
        return visit(object, toScreen, clip);
    if (!group->drawsChildrenWhole())
        return false;
    Rect inner = clip;
    if (group->clipBox) {
        // A turned clip is no box on the screen, so nothing inside it is taken to hide anything.
        if (!isUpright(toScreen))
            return false;
        inner = clip.intersection(toScreen.boundsOf(*group->clipBox));
    }
    return std::ranges::any_of(group->children(), [&](const auto& child) {
        return anyWithin(*child, toScreen, inner, visit);
    });
}

/// Whether every group from this one up draws what it holds once and at full opacity, so that it
/// can hide what lies behind.
bool isOpaqueUpwards(const Group* group)
{
    for (; group; group = group->parent()) {
        if (group->alpha < 1 || !group->drawsChildrenWhole())
            return false;
    }
    return true;
}

/// Whether something drawn after the object hides the box, which is in screen units.
bool isCovered(const Object& object, const Rect& box)
{
    // One object has to hide the whole box: two that hide half each leave it counted as seen. In
    // the later object's units a turned box is replaced by its wider bounds, so a cover may be
    // missed but not invented.
    return anyInFront(
        object, [&](const Object& later, const Transform& toScreen, const Rect& clip) {
            return clip.encloses(box) && toScreen.boundsOf(later.bounds()).encloses(box) &&
                   later.hides(toScreen.inverse().boundsOf(box));
        });
}

/// The part of a box, in the parent's units, that the screen and the clips around it let show, in
/// screen units; empty when an ancestor is hidden.
Rect shownPart(const Object& object, const Rect& boxInParent)
{
    // An object without a parent, such as the root, gets an empty part and so counts as unseen.
    const Group* parent = object.parent();
    if (!object.isVisible || !parent)
        return {};
    Rect part = parent->toScreen().boundsOf(boxInParent).intersection(object.stage().visibleArea());
    for (const Group* group = parent; group; group = group->parent()) {
        if (!group->isShown())
            return {};
        // The bounds of a turned clip are wider than the clip. That will do here, where too large
        // a part only makes the object more likely to count as seen; `anyWithin`, which looks for
        // what hides, has to give up instead.
        if (group->clipBox)
            part = part.intersection(group->toScreen().boundsOf(*group->clipBox));
    }
    return part;
}

} // namespace

bool anyInFront(const Object& object, const InFrontVisitor& visit)
{
    // At each level the siblings after `level` are drawn later. For an object in the first of two
    // groups, that is first the rest of its own group, then all that the second group holds.
    for (const Object* level = &object; const Group* parent = level->parent(); level = parent) {
        const auto& siblings = parent->children();
        auto later = std::ranges::find(siblings, level, &std::unique_ptr<Object>::get);
        if (later == siblings.end())
            return false;
        // Goes on rather than giving up: a faded group cannot hide anything with its own children,
        // but something after it, higher up, still may.
        if (!isOpaqueUpwards(parent))
            continue;
        const Transform parentToScreen = parent->toScreen();
        // The clips around the object hold both it and what lies in front of it.
        const bool isFound = std::any_of(++later, siblings.end(), [&](const auto& sibling) {
            return anyWithin(*sibling, parentToScreen, everywhere, visit);
        });
        if (isFound)
            return true;
    }
    return false;
}

std::vector<OpaqueBox> opaqueBoxes(const Group& root, double smallestArea)
{
    std::vector<OpaqueBox> boxes;
    anyWithin(root, {}, everywhere,
              [&](const Object& object, const Transform& toScreen, const Rect& clip) {
                  // Measures what the clip leaves: at a smallest area of 5000, a box of 100 by 80
                  // clipped to 100 by 40 comes to 4000 and is passed over.
                  const auto isLarge = [&](const Rect& box) {
                      const Rect onScreen = toScreen.boundsOf(box).intersection(clip);
                      return onScreen.width * onScreen.height >= smallestArea;
                  };
                  // Most objects are too small to be worth asking what of them is opaque.
                  if (!isUpright(toScreen) || !isLarge(object.bounds()))
                      return false;
                  const Rect box = object.opaqueBox();
                  if (!box.isEmpty() && isLarge(box))
                      boxes.push_back({&object, toScreen.boundsOf(box).intersection(clip)});
                  // Returning false keeps the walk going, so that it visits every candidate and
                  // not just the first.
                  return false;
              });
    return boxes;
}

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

Rect shownArea(const Object& object)
{
    const Transform toScreen = object.toScreen();
    if (object.alpha <= 0 || !toScreen.isInvertible())
        return {};
    // Starts from a box without practical limits and lets the screen and the clips cut it down.
    // What other objects cover is not taken off.
    const Rect part = shownPart(object, object.toParent().boundsOf(everywhere));
    return part.isEmpty() ? Rect{} : toScreen.inverse().boundsOf(part);
}

// Lays a grid over `area`, in the object's own units, and marks the cells that something in front
// hides. Sides are rounded up: an area 100 wide with cells of 30 gets 4 columns, the last reaching
// 20 past its edge. An empty grid or a flattened object leaves nothing marked.
Cover::Cover(const Object& object, const Rect& area, double cellSide)
    : toScreen_(object.toScreen()), area_(area), side_(cellSide),
      columns_(static_cast<int>(std::ceil(area.width / cellSide))),
      rows_(static_cast<int>(std::ceil(area.height / cellSide))),
      isHidden_(static_cast<std::size_t>(std::max(columns_, 0)) *
                    static_cast<std::size_t>(std::max(rows_, 0)),
                0)
{
    if (isHidden_.empty() || !toScreen_.isInvertible())
        return;
    anyInFront(object, [this](const Object& later, const Transform& toScreen, const Rect& clip) {
        hideUnder(later, toScreen, clip);
        return false;
    });
}

bool Cover::hides(const Rect& box) const
{
    // Nothing is known outside the grid, so a box that sticks out is not called hidden.
    if (!area_.encloses(box))
        return false;
    const Cells cells = cellsOf(box);
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            if (!isHidden_[indexOf(column, row)])
                return false;
        }
    }
    return true;
}

Cover::Cells Cover::cellsOf(const Rect& box) const
{
    // Right and bottom are exclusive ends. With an origin of 0 and cells of 10, a box from 12 to
    // 37 gives 1 and 4, so columns 1 to 3. An edge exactly on 40 gives 5 and takes in one cell
    // more, which can only make `hides` stricter.
    const auto index = [this](double at, double origin, int count, double rounding) {
        const double cells = std::floor((at - origin) / side_ + rounding);
        return static_cast<int>(std::clamp(cells, 0.0, static_cast<double>(count)));
    };
    return {index(box.left, area_.left, columns_, 0), index(box.top, area_.top, rows_, 0),
            index(box.right(), area_.left, columns_, 1), index(box.bottom(), area_.top, rows_, 1)};
}

Rect Cover::cell(int column, int row) const
{
    return {area_.left + column * side_, area_.top + row * side_, side_, side_};
}

void Cover::hideUnder(const Object& later, const Transform& laterToScreen, const Rect& clip)
{
    const Transform toLater = laterToScreen.inverse();
    const Cells cells =
        cellsOf(toScreen_.inverse().boundsOf(laterToScreen.boundsOf(later.bounds())));
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            char& isHidden = isHidden_[indexOf(column, row)];
            const Rect onScreen = toScreen_.boundsOf(cell(column, row));
            // A cell is marked only when a single object hides all of it, but different cells may
            // be hidden by different objects. So several objects can hide a box together, which
            // `isCovered` does not see.
            if (!isHidden && clip.encloses(onScreen) && later.hides(toLater.boundsOf(onScreen)))
                isHidden = 1;
        }
    }
}

} // namespace roamly::engine
