#pragma once

#include "ui/vocabulary.h"

namespace roamly::rewards {

inline constexpr const char* coinHelpArt = "gfx/panels/coinHelp.png";
inline constexpr const char* instantRewardHelpArt = "gfx/panels/instantRewardHelp.png";

/// Where a help page is closed: an invisible spot, and the cross that the page shows. A touch on
/// either closes it.
struct HelpPageClose {
    Rect spot;
    Rect cross;
};

/// Over the album's own close button, which the page covers.
inline constexpr HelpPageClose albumHelpClose{Rect::around({205, -450}, {70, 70}),
                                              Rect::around({205, -450}, {50, 50})};
/// Over the page's top right corner, which a tall phone cuts off; the cross stands in the corner
/// of the page's title band, where every screen shows it.
inline constexpr HelpPageClose cornerHelpClose{Rect::around({278, -504}, {70, 70}),
                                               Rect::around({238, -462}, {44, 44})};

/// A printed page that slides in over a panel, and leaves by the cross in its corner.
class HelpPage : public Group {
public:
    HelpPage(Group& parent, Game& game, const std::string& art, const HelpPageClose& closing);
};

} // namespace roamly::rewards
