#pragma once

#include "ui/slidingPanel.h"

#include <array>

namespace roamly::rewards {

/// Asks for one to five stars for the puzzle just solved. It takes one answer only.
class RateItPanel : public ui::SlidingPanel {
public:
    struct Answers {
        /// The rating is 0 when no star was tapped.
        std::function<void(int rating)> onRateIt;
        Action onNoThanks;
    };

    RateItPanel(Group& parent, Game& game, Answers answers);

private:
    static constexpr int starCount = 5;

    void addStar(int place);
    void rate(int stars);
    void answer(const Action& action);

    Answers answers_;
    std::array<Image*, starCount> filledStars_{};
    int rating_ = 0;
    bool isAnswered_ = false;
};

} // namespace roamly::rewards
