#pragma once

#include "ui/vocabulary.h"

namespace roamly::rewards {

/// Congratulates whoever has flown the whole journey, and points to what is left to play. It
/// appears in place, over anything, and stays until its screen is left.
class FinalPanel : public Group {
public:
    FinalPanel(Group& parent, Game& game);

private:
    void addCards();
    void showBanner();
    void addOffer(Group& closing, bool hasSiblingApp);
    void addMenu(Group& closing);

    Game& game_;
};

} // namespace roamly::rewards
