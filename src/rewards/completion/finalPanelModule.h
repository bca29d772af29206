#pragma once

#include "ui/vocabulary.h"

namespace roamly::rewards {

/// Congratulates whoever has flown the whole journey, and points to what is left to play. It
/// appears in place, over anything, and stays until its screen is left.
class FinalPanel : public Group {
public:
    FinalPanel(Group& parent, Game& game);

private:
    void addCard();
    void showBanner();
    void addClosingText(bool hasSiblingApp);
    void addOffer(Group& buttons, bool hasSiblingApp);
    void addMenu(Group& buttons);

    Game& game_;
};

} // namespace roamly::rewards
