// Whether a change to an object can be seen, so that work which nobody would see asks for no frame.
#pragma once

#include "engine/object.h"

namespace roamly::engine {

/// Whether anything of a box, in the units of the object's parent, could show on the screen where
/// the object stands in the display tree: the object and its ancestors are shown, the box meets the
/// screen and every clip around it, and nothing opaque is drawn over all of it. It errs towards
/// being seen.
bool mayBeSeen(const Object& object, const Rect& boxInParent);

/// The same for the box within which the object draws.
bool mayBeSeen(const Object& object);

} // namespace roamly::engine
