#pragma once

#include "ui/vocabulary.h"

namespace roamly::rewards {

inline constexpr const char* coinHelpArt = "gfx/panels/coinHelp.png";
inline constexpr const char* instantRewardHelpArt = "gfx/panels/instantRewardHelp.png";

/// A printed page that slides in over a panel, and leaves by the cross in its corner.
class HelpPage : public Group {
public:
    HelpPage(Group& parent, Game& game, const std::string& art);
};

} // namespace roamly::rewards
