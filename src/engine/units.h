// The engine measures in content units from the centre of the screen, and in milliseconds.
#pragma once

#include "platform/files.h"
#include "platform/geometry.h"

#include <chrono>
#include <functional>

namespace roamly::engine {

using platform::Color;
using platform::FilePath;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::Transform;

using Milliseconds = std::chrono::milliseconds;
using Action = std::function<void()>;

/// How long a transition takes when nobody says.
inline constexpr Milliseconds defaultTransitionTime{500};

/// The point of a box that stands on its position, in fractions of the box.
namespace anchors {
inline constexpr Point topLeft{0, 0};
inline constexpr Point top{0.5, 0};
inline constexpr Point topRight{1, 0};
inline constexpr Point left{0, 0.5};
inline constexpr Point centre{0.5, 0.5};
inline constexpr Point right{1, 0.5};
inline constexpr Point bottomLeft{0, 1};
inline constexpr Point bottom{0.5, 1};
inline constexpr Point bottomRight{1, 1};
} // namespace anchors

constexpr Rect anchoredBox(Size size, Point anchor)
{
    return {-size.width * anchor.x, -size.height * anchor.y, size.width, size.height};
}

} // namespace roamly::engine
