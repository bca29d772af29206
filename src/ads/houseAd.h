#pragma once

#include "ads/adKind.h"

namespace roamly::ads {

/// A full-screen ad for one of the maker's products, which can be closed after five seconds.
class HouseAd : public Group {
public:
    HouseAd(Group& parent, Game& game, std::string_view key, NextAction nextAction);

private:
    void addTapZone();
    void addCountdown(Group& picture);
    void addCloseButton(Group& picture);
    void closeHouseAd();

    Game& game_;
    std::string key_;
    NextAction nextAction_;
};

} // namespace roamly::ads
