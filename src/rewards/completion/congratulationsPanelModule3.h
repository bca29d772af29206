#pragma once

#include "rewards/completion/completionPanel.h"
#include "rewards/completion/daily/dailyReward.h"

namespace roamly::rewards {

class CoinCount;
class StreakRow;

/// Closes a Daily Puzzle with its miles, its coins and a day of the streak. The seventh day opens
/// a reward ticket.
class DailyPanel : public CompletionPanel {
public:
    /// Times are seconds.
    DailyPanel(Group& parent, Game& game, int solveTime, GameData& gameData, double targetTime);

private:
    void addContent();
    void addButtons();
    Button& addHelpButton(const char* art, Point position, const char* pageArt);
    void returnToMenu();

    void runShow() override;
    void showMiles();
    void showStreakDay();
    void openNewTierPanel();

    GameData& gameData_;
    int solveTime_;
    DailyReward reward_;

    Text* time_ = nullptr;
    /// The speed message and the miles badge, which make way for the coins.
    Group* praise_ = nullptr;
    CoinCount* coins_ = nullptr;
    Button* coinHelp_ = nullptr;
    StreakRow* streak_ = nullptr;
    Image* streakLogo_ = nullptr;
    Group* buttons_ = nullptr;
    Button* share_ = nullptr;
    Button* return_ = nullptr;
};

} // namespace roamly::rewards
