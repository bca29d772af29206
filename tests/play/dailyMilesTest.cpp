/*
 * Plays the daily miles panel through a simulated player and checks both the screen and the stored
 * data. A test calls arrive() to start from a known record and then measures against it, as
 * milesWon() counts from the 1000 miles given there. The miles are stored as soon as the spin
 * starts, so the reels act out a result that is already in the record.
 */
#include "play/support/player.h"
#include "rewards/dailyMiles/dailyMilesRewardModule.h"

#include <cmath>

namespace roamly::play {
namespace {

constexpr Point giftSpot{-117, -160};

/// The number on the reels under `group`, read from the frames that they show; a digit that is
/// still flipping reads as '?'.
std::string readReels(const Group& group)
{
    // Each sprite found counts as a reel. A frame at top 0.7 and left 0 gives 42, which is digit
    // 7; at left 0.3 it gives 45, which 6 does not divide, so that digit is in mid-flip.
    std::string digits;
    for (const auto& child : group.children()) {
        if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            digits += readReels(*inner);
        if (const auto* reel = dynamic_cast<const engine::Sprite*>(child.get())) {
            const long frame = std::lround(reel->frame.top * 60 + reel->frame.left * 10);
            digits += frame % 6 == 0 ? static_cast<char>('0' + frame / 6) : '?';
        }
    }
    return digits;
}

class DailyMilesReward : public testing::Test {
protected:
    void arrive()
    {
        player.launchReturning([](GameData& gameData) {
            gameData.settings.lastDailyReward = 270314;
            gameData.settings.milesEarned = 1000;
            gameData.settings.milesToNextHint = 100;
        });
        player.wait(2s);
    }

    std::string reels() { return readReels(player.game().stage().root()); }
    int milesWon() { return player.record().settings.milesEarned - 1000; }

    // Unlike arrive(), this starts the game on the record as it was left.
    bool isOfferedAfterARestart()
    {
        player.launch();
        return player.waitFor("rewardPanel.png", 2s);
    }

    Player player;
};

TEST_F(DailyMilesReward, TheReelsStopOnTheMilesThatWereSavedAtTheStart)
{
    for (player.options.seed = 1; player.options.seed <= 4; ++player.options.seed) {
        arrive();
        EXPECT_EQ(reels(), "0000");

        player.tap("Start!");
        player.tap("Start!");
        // Read after both taps: had the second one granted miles too, the reels would stop on less
        // than this.
        const int won = milesWon();
        // The balance may go below zero: a win of 121 leaves -21.
        EXPECT_EQ(player.record().settings.milesToNextHint, 100 - won);
        EXPECT_EQ(player.backup().milesEarned, 1000);

        player.wait(3950ms);
        EXPECT_FALSE(player.sees("Claim Reward"));
        player.wait(1600ms);
        EXPECT_EQ(std::stoi(reels()), won);
        EXPECT_FALSE(player.sees("closeButton.png"));

        player.tap("Claim Reward");
        player.wait(400ms);
        EXPECT_TRUE(player.sees(std::to_string(won)));
        player.wait(3s);
        EXPECT_EQ(reels(), "");
        EXPECT_EQ(milesWon(), won);
    }
}

TEST_F(DailyMilesReward, ItWaitsUntilItIsTakenAndIsKeptWhenTheGameQuitsMidSpin)
{
    arrive();
    ASSERT_TRUE(isOfferedAfterARestart());
    player.tap("Start!");
    player.wait(1s);
    EXPECT_FALSE(isOfferedAfterARestart());
    EXPECT_GE(milesWon(), 121);
}

TEST_F(DailyMilesReward, ClosingItGivesUpTheDay)
{
    arrive();
    player.tap("closeButton.png");
    player.tap("Start!");
    EXPECT_FALSE(isOfferedAfterARestart());
    EXPECT_EQ(milesWon(), 0);
    EXPECT_EQ(player.backup().lastDailyReward, player.game().today());
}

TEST_F(DailyMilesReward, TenTapsFindTheHiddenGiftOnceInAVersion)
{
    arrive();
    const int before = player.game().hints.get();
    // Counts from the first launch, not from the previous call, so a later 3 means that nothing
    // was added.
    const auto hintsAfterTapping = [&](int taps) {
        for (int tap = 0; tap < taps; ++tap)
            player.tapAt(giftSpot);
        return player.game().hints.get() - before;
    };
    EXPECT_EQ(hintsAfterTapping(9), 0);
    EXPECT_EQ(hintsAfterTapping(1), 3);
    EXPECT_EQ(hintsAfterTapping(10), 3);
    ASSERT_TRUE(isOfferedAfterARestart());
    EXPECT_EQ(hintsAfterTapping(10), 3);
}

} // namespace
} // namespace roamly::play
