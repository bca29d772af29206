#pragma once

#include "ui/vocabulary.h"

#include <vector>

namespace roamly::rewards {

/// The seven days of the streak on the Daily panel, each ticked off with its solve time.
class StreakRow : public Group {
public:
    /// Shows the days before today.
    StreakRow(Group& parent, Game& game, const std::vector<int>& earlierTimes);

    void checkOffToday(int solveTime);
    /// The show for all seven days, which ends as the ticket comes.
    void celebrate();

private:
    Image& addCheck(int slot, Size size);
    Group& addLabel(int slot, const std::string& text);
    void showTrophy();

    Game& game_;
    /// Counted from 0.
    int todaysSlot_;
};

} // namespace roamly::rewards
