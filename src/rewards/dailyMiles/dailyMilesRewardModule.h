// The day's gift of miles, shown on four split-flap reels. The miles are saved the moment the
// reels start; closing the panel before that gives them up.
#pragma once

#include "engine/sprite.h"
#include "rewards/dailyMiles/dailyMiles.h"
#include "state/dates.h"
#include "ui/vocabulary.h"

namespace roamly::rewards {

class DailyMilesRewardPanel : public Group {
public:
    /// `currentVersion` and `bonusHint` are the record's: while they differ there is a hidden gift.
    DailyMilesRewardPanel(Group& parent, Game& game, state::DayNumber today, int currentVersion,
                          std::optional<int> bonusHint);

private:
    void addButtons();
    void addConfirmation();
    void addReels();
    void addHiddenGift();

    void start();
    void offerClaim();
    void claim();
    void close();
    void settleToday(int miles);
    void giveHiddenGift();
    void sparkle();

    Game& game_;
    state::DayNumber today_;
    DailyMiles miles_;
    Button* startButton_ = nullptr;
    Button* claimButton_ = nullptr;
    Button* closeButton_ = nullptr;
    Group* confirmation_ = nullptr;
    std::vector<engine::Sprite*> reels_;
    int giftTaps_ = 0;
};

} // namespace roamly::rewards
