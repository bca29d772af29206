// What large opaque pictures hide of what is drawn before them in a frame.
#pragma once

#include "engine/sight.h"

#include <array>
#include <span>

namespace roamly::engine {

/// A frame's large opaque boxes, in pixels, each of which hides only what is drawn before it. A
/// picture behind one is drawn only around it: a panel over a whole screen leaves little of the
/// screen to be drawn.
class Occlusion {
public:
    /// The parts of a box that are still to be drawn.
    struct Parts {
        /// Whether nothing of the box is hidden, so that it is drawn as it is.
        bool isWhole = true;
        std::array<Rect, 4> around{};
        int count = 0;

        std::span<const Rect> boxes() const
        {
            return {around.data(), static_cast<std::size_t>(count)};
        }
    };

    /// Starts a frame with the opaque boxes, in the order in which they are drawn.
    void begin(std::vector<OpaqueBox> boxesInPixels);
    /// Ends a frame; until the next begins, nothing is hidden.
    void end() { boxes_.clear(); }
    /// Marks the object as drawn: its box hides nothing drawn after it.
    void reach(const Object& object);

    /// What shows of a box in pixels, around the largest box that is yet to be drawn over it.
    Parts partsShowing(const Rect& box) const;

private:
    std::vector<OpaqueBox> boxes_;
};

} // namespace roamly::engine
