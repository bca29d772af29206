// The tour of today's puzzles when they have arrived, and of the store's free hint from the
// video to the wait for the next one.
#include "play/support/home.h"
#include "play/tour/tour.h"
#include "state/puzzleId.h"

namespace roamly::play {
namespace {

/// Today's two puzzles, as if they had just been fetched.
void deliverTodaysPuzzles(Game& game)
{
    platform::Files& files = game.platform.files;
    for (const PuzzleKind kind : {PuzzleKind::daily, PuzzleKind::sponsored}) {
        const std::string backup = files.read(state::puzzleFilePath({kind, 1})).value();
        files.write(state::puzzleFilePath({kind, game.today()}), backup);
    }
}

TEST_P(Tour, TodaysPuzzlesHaveArrived)
{
    setOut(1, [this](GameData& gameData) {
        gameData.lastStreakDay = game().localTime().dayOfYear - 1;
        gameData.streakTimeArray = {70, 80, 90};
    });
    deliverTodaysPuzzles(game());
    game().goHome(state::CameFrom::daily);
    see("daily-games-ready", "Fun Pack");
    EXPECT_EQ(count("dailyBadge1.png"), 2);
    for (const char* day : {"1", "2", "3"})
        EXPECT_TRUE(sees(day)) << day;
    tapAndWait("closeButton.png");
    see("home-daily-badge", "dailyBadge2.png");
}

TEST_P(Tour, FreeHint)
{
    setOut(1);
    pressOnCard(*this, storeCard, "Store");
    tap("storeFreeHint.png");
    see("house-ad-countdown", "3", 2500ms);
    closeHouseAd();
    see("store-claim", "claimRewardPanel.png");
    tap("okButton2.png");
    see("store-waiting", "storePanelLabel.png");
}

TEST_P(Tour, FreeHintMidPuzzle)
{
    setOut(2);
    game().hints.remove(game().hints.get());
    driver().open({PuzzleKind::regular, 2});
    wait(2s);
    tapAndWait("hintButton.png");
    see("puzzle-store", "storePanelLabel.png");
    tap("storeFreeHint.png");
    closeHouseAd();
    see("puzzle-store-claim", "claimRewardPanel.png");
    tap("okButton2.png");
    wait(1s);
    tapAndWait("closeButton.png");
    see("puzzle-store-closed", "hintButton.png");
}

} // namespace
} // namespace roamly::play
