// The strip at the bottom of the puzzle screen and the menus: the player's tier, and the miles
// still to fly to the next free hint and the next tier. It shows the record as saved when it is
// built, and stores a tier that the miles have reached unnoticed.
#pragma once

#include "engine/particles/emitter.h"
#include "rewards/miles.h"
#include "ui/vocabulary.h"

namespace roamly::rewards {

class FrequentFlyerStatusPanel : public Group {
public:
    /// With `onClaimed` the bar offers the hints that are due. The callback saves them: it finds
    /// the claim in the scene variables `hintsAdded` and `milesToNextHint`.
    FrequentFlyerStatusPanel(Group& parent, Game& game, Action onClaimed = {});

    /// Sparkles new figures, and a new tier's badge, into the bar. A claim that they make due
    /// waits for the next bar.
    void update(const TierStanding& standing, int milesToNextHint);

private:
    struct Figure {
        Text* text = nullptr;
        engine::Emitter* sparkle = nullptr;

        void change(const std::string& to) const;
    };

    Figure addFigure(const std::string& text, Point leftEnd);
    void offerClaim(const HintClaim& claim, Action onClaimed);
    void claimHint(const HintClaim& claim, const Action& onClaimed);
    void replaceBadge(int tier);

    Game& game_;
    Ref<Image> ownBadge_;
    Figure hintFigure_;
    Figure tierFigure_;
    /// Holds the badge of a tier reached while this bar is on show.
    Group* newStatusGroup_ = nullptr;
};

/// Updates the bar that was built last, if it is still there.
void updateFrequentFlyerStatusPanel(Game& game, const TierStanding& standing, int milesToNextHint);

} // namespace roamly::rewards
