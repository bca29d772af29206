#pragma once

#include "ui/slidingPanel.h"

namespace roamly::rewards {

/// Celebrates a new frequent-flyer tier, which the opener has already stored. It slides in at once.
class NewTierPanel : public ui::SlidingPanel {
public:
    /// `earnedBy` picks the third button: on to the next regular puzzle, whose number the opener
    /// has set; back to whatever lies beneath, for a Daily or a ticket; otherwise home.
    NewTierPanel(Group& parent, Game& game, int tier, const GameData& gameData,
                 PuzzleKind earnedBy);

private:
    Button& addRowButton(int row, const std::string& art, Action action);
    void addThirdButton(PuzzleKind earnedBy, int maxPuzzles);
    void continueOnward(bool isJourneyOver);
    void showBadge(Group& show, int tier);

    Button* onward_ = nullptr;
    bool isInterstitialDue_ = false;
};

} // namespace roamly::rewards
