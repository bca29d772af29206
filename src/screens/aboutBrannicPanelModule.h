#pragma once

#include "ui/slidingPanel.h"

namespace roamly::screens {

/// A scrolling page about the game's maker, with the ways to the maker's other games.
class AboutBrannicPanel : public ui::SlidingPanel {
public:
    AboutBrannicPanel(Group& parent, Game& game);

private:
    void addPage();
};

} // namespace roamly::screens
