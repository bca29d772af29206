#pragma once

#include "ui/vocabulary.h"

namespace roamly::screens {

/// Where the launch screen's postcard and boarding pass stand on a screen that shows `visible` of
/// the content area.
struct LaunchLayout {
    Point postcardCentre;
    /// The postcard's shadow, by whose width the postcard is sized.
    double shadowWidth = 0;
    Point passCentre;
};

/// The postcard is sized from the visible width, as wide as the screen and a little more with its
/// shadow, and stands above the pass. Where the screen is too short for both, as on a tablet, the
/// pass rises until it is whole and the postcard shrinks into the room above it.
LaunchLayout launchLayout(const Rect& visible);

/// The boarding pass's picture, with the soft edge around its card.
inline constexpr Size passSize{475, 643};

} // namespace roamly::screens
