#pragma once

#include "ads/rewardVideoModule.h"
#include "ui/slidingPanel.h"

namespace roamly::screens {

/// Shows the hint balance, offers the hourly free hint and leads to the inflight magazine. It
/// slides in by itself and reports nothing: its opener reads the balance again when it needs it.
class StorePanel : public ui::SlidingPanel {
public:
    StorePanel(Group& parent, Game& game, const GameData& gameData);

private:
    void addMagazineRow();
    void follow(ads::rewardVideo::Phase phase);
    void showBalance();

    Text* balance_ = nullptr;
    ads::rewardVideo::FreeHintOffer* freeHint_ = nullptr;
};

} // namespace roamly::screens
