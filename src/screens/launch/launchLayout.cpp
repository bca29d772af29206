#include "screens/launch/launchLayout.h"

#include "rewards/artwork.h"

#include <algorithm>

namespace roamly::screens {
namespace {

constexpr Point postcardCentre{0, -286};
constexpr Point passCentre{0, 228};
constexpr double shadowsPerVisibleWidth = 1.07;
/// Between the postcard and the top of a screen that it would otherwise touch.
constexpr double topMargin = 10;

} // namespace

LaunchLayout launchLayout(const Rect& visible)
{
    LaunchLayout layout{postcardCentre, shadowsPerVisibleWidth * visible.width, passCentre};
    layout.passCentre.y = std::min(passCentre.y, visible.bottom() - passSize.height / 2);

    // The pass's picture has a clear edge of its own above its card, which keeps the two apart.
    const double roomTop = visible.top + topMargin;
    const double roomBottom = layout.passCentre.y - passSize.height / 2;
    const double height = rewards::postcardShape.height * layout.shadowWidth;
    const double fitted = std::clamp(roomBottom - roomTop, 0.0, height);
    layout.shadowWidth *= fitted / height;
    layout.postcardCentre.y =
        std::min(std::max(postcardCentre.y, roomTop + fitted / 2), roomBottom - fitted / 2);
    return layout;
}

} // namespace roamly::screens
