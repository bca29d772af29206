// Whether a change to an object can be seen, so that work which nobody would see asks for no frame.
#pragma once

#include "engine/object.h"

#include <functional>
#include <vector>

namespace roamly::engine {

/// Whether anything of a box, in the units of the object's parent, could show on the screen where
/// the object stands in the display tree: the object and its ancestors are shown, the box meets the
/// screen and every clip around it, and nothing opaque is drawn over all of it. It errs towards
/// being seen.
bool mayBeSeen(const Object& object, const Rect& boxInParent);

/// The same for the box within which the object draws.
bool mayBeSeen(const Object& object);

/// The part of the screen within which the object could show, in its own units: inside the
/// screen's visible part and the clips around it; empty when it or a group around it is hidden.
Rect shownArea(const Object& object);

/// Gets an object drawn in front, its transform to the screen and the box of the screen outside
/// which it cannot draw; returns true to end the search.
using InFrontVisitor = std::function<bool(const Object&, const Transform&, const Rect&)>;
/// Visits what is drawn after the object, in its own group or in any group around it, where it is
/// shown at full opacity and could therefore hide it: everything but the groups themselves.
/// Returns whether the visitor ended the search.
bool anyInFront(const Object& object, const InFrontVisitor& visit);

/// A box on the screen, in screen units, over which an object is opaque.
struct OpaqueBox {
    const Object* object = nullptr;
    Rect box;
};

/// The opaque boxes of at least `smallestArea` that the objects under a root have, where they
/// are shown at full opacity, in the order in which they are drawn.
std::vector<OpaqueBox> opaqueBoxes(const Group& root, double smallestArea);

/// The parts of an area of an object that something opaque drawn after it hides: a grid of square
/// cells over the area, each hidden only when it is hidden whole.
class Cover {
public:
    /// The area and the cells are in the object's own units.
    Cover(const Object& object, const Rect& area, double cellSide);

    /// Whether a box in the object's own units lies in hidden cells only.
    bool hides(const Rect& box) const;

private:
    struct Cells {
        int left;
        int top;
        int right;
        int bottom;
    };

    /// The cells that a box touches, cut to the grid.
    Cells cellsOf(const Rect& box) const;
    Rect cell(int column, int row) const;
    std::size_t indexOf(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    void hideUnder(const Object& later, const Transform& laterToScreen, const Rect& clip);

    Transform toScreen_;
    Rect area_;
    double side_;
    int columns_;
    int rows_;
    std::vector<char> isHidden_;
};

} // namespace roamly::engine
