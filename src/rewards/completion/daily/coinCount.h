#pragma once

#include "ui/vocabulary.h"

namespace roamly::rewards {

/// The part of the Daily panel that shows the day's coin, and counts out how many were earned.
class CoinCount : public Group {
public:
    static constexpr Milliseconds timePerCoin = 400ms;

    /// Nothing shows yet.
    CoinCount(Group& parent, Game& game, std::string_view country);

    void showCountry();
    void showCoin();
    void countOut(int coins);

    /// Lays a celebration of the hint that the coins have earned over `parent`, for a while.
    void celebrateHint(Group& parent) const;

private:
    void flyCoin(int number);

    Game& game_;
    std::string countryStem_;
    std::string coinArt_;
    /// Holds the label, the banner and the counter, which stand higher on a phone.
    Group& card_;
    Text* counter_ = nullptr;
};

} // namespace roamly::rewards
