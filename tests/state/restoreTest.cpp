/*
 * These tests pin down restore codes from both sides. The first two check the text alone: what the
 * writer builds must read back as the same point, and near misses must be refused. The rest apply
 * a point to the game that the fixture starts on the sample journey, then look at the record as it
 * was saved. Their expected figures come from that journey, whose routes have 10, 12 and 28
 * puzzles, so a change there changes them too.
 */
#include "savedStateFixture.h"
#include "state/coinData.h"
#include "state/restoreRules.h"

namespace roamly::state {
namespace {

// A full point, with holdings. The short form that some tests use, such as {40}, leaves the
// holdings empty.
RestorePoint code(int solved, int hints, int miles, int coins)
{
    return {solved, {{hints, miles, coins}}};
}

// The point must have holdings, since they are read without a check. The record names the next
// puzzle and not the last one solved, so 15 solved is entered as 16.
std::string written(const RestorePoint& point)
{
    GameData gameData;
    gameData.resumePuzzle.puzzleFileNumber = point.puzzlesSolved + 1;
    gameData.settings.milesEarned = point.holdings->miles;
    gameData.coinCollection.total = point.holdings->coins;
    return buildRestoreCode(gameData, point.holdings->hints);
}

TEST(RestoreCode, ReadsBackWhatWasWritten)
{
    // The fixed text guards the format itself. A round trip alone would still pass if writer and
    // reader changed together, and codes already written down would stop working.
    EXPECT_EQ(written(code(15, 0, 1200, 3)), "DQRN1050002121");
    for (const RestorePoint& point : {code(0, 0, 0, 0), code(15, 0, 1200, 3),
                                      code(6644, maxCount, maxCount, maxRestoredCoins)}) {
        // The second argument is the highest progress allowed: a full code for 6644 is accepted
        // here, while one for 6645 is refused below.
        EXPECT_EQ(readRestoreDocument(written(point), 6644), point);
        EXPECT_EQ(readRestoreDocument(written(point) + "\r\n", 6644), point);
    }
    // A bare number may have white space around it and gives a point without holdings. It must lie
    // below the limit: 6643 passes, and 6644 is refused in the next test.
    EXPECT_EQ(readRestoreDocument(" 6643\n", 6644), RestorePoint{6643});
}

TEST(RestoreCode, RefusesWhatIsNotExactlyACode)
{
    // The last three come from the writer itself, each with one figure just past its limit, so the
    // reader has to check ranges as well as form.
    for (const std::string& document :
         std::vector<std::string>{"",
                                  "  ",
                                  "0",
                                  "6644",
                                  "12.5",
                                  "-3",
                                  "1e2",
                                  "0x10",
                                  "0000012\n",
                                  "<html>404</html>",
                                  "QQQq7777",  // a letter outside the table
                                  "QQQQ8777",  // not a multiple
                                  "NQQQ-7777", // a sign
                                  "QQDQ771.57",
                                  "QQQQ777 7",
                                  "QQQD7777e0",
                                  "UUUU7777",
                                  "QQQQ777 ",
                                  "QQQQ777" + std::string(40, '7'),
                                  written(code(6645, 0, 0, 0)),
                                  written(code(1, 0, 0, maxRestoredCoins + 1)),
                                  written(code(1, 0, maxCount + 1, 0))})
        EXPECT_EQ(readRestoreDocument(document, 6644), std::nullopt) << document;
}

class RestoreTest : public SavedStateFixture {
protected:
    // Returns what the records load afterwards and not the local copy, so a restore that changed
    // only the copy would fail. The start has to come first, because it creates the records and
    // hints that are passed on.
    GameData restore(const RestorePoint& point, Store store = Store::none, int year = 2024)
    {
        GameData gameData = start().gameData;
        applyRestore(gameData, point,
                     {*records, *hints, journey, coinData, random, {.year = year}, store});
        return records->load();
    }

    const CoinData coinData = CoinData::load(files).orThrow();
    // A fixed seed makes the draw of coins the same on each run.
    platform::Random random{1};
};

TEST_F(RestoreTest, ACodeSetsProgressAndCountsARouteThatEndsExactlyThere)
{
    // The first two routes end at 10 + 12 = 22, so 22 solved puzzles must count the second as
    // flown although nothing beyond it was played.
    const GameData gameData = restore(code(22, 50, 120, 101));
    EXPECT_EQ(gameData.resumePuzzle.puzzleFileNumber, 23);
    EXPECT_EQ(gameData.highestPuzzleSolved, 22);
    EXPECT_EQ(gameData.settings.citiesVisited, 2);
    EXPECT_EQ(gameData.settings.milesEarned, 120);
    EXPECT_FALSE(gameData.settings.rateAppButtonPressed);

    const CoinCollection& coins = gameData.coinCollection;
    ASSERT_EQ(coins.coins.size(), 3U);
    EXPECT_EQ(coins.coins[0].country, "NewZealand");
    // How the coins are spread over the kinds is left open; only their sum is fixed.
    EXPECT_EQ(coins.coins[0].quantity + coins.coins[1].quantity + coins.coins[2].quantity, 101);
    EXPECT_EQ(coins.total, 101);
    EXPECT_EQ(coins.nextFreeHint, 144);
    EXPECT_EQ(restore(code(50, 0, 0, maxRestoredCoins)).coinCollection.total, maxRestoredCoins);
}

TEST_F(RestoreTest, AShortFormEstimatesMilesAndCoins)
{
    const GameData gameData = restore({40});
    // 40 lies between 22 and 50, inside the third route, so two cities count.
    EXPECT_EQ(gameData.settings.citiesVisited, 2);
    EXPECT_EQ(gameData.settings.milesEarned, 2500 + 200 + 2500 + 400);
    EXPECT_EQ(gameData.coinCollection.coins.size(), 2U);
    // Without holdings, both low progress and an early year lead to no coins at all.
    EXPECT_EQ(restore({19}).coinCollection, CoinCollection());
    EXPECT_EQ(restore({40}, Store::none, 2019).coinCollection.total, 0);
}

TEST_F(RestoreTest, HintsAreOnlyEverRaised)
{
    start();
    hints->remove(15);
    // Each restore builds a new inventory from the files, so the lowered balance has to be there
    // first.
    hints->save();
    // The order matters, as each balance is the starting point of the next pair: 60 lifts it to
    // 60, and 50 then leaves it alone.
    for (const auto& [carried, balance] : {std::pair{20, 5}, {60, 60}, {50, 60}}) {
        restore(code(1, carried, 0, 0));
        EXPECT_EQ(HintInventory(files).get(), balance);
    }
}

TEST_F(RestoreTest, RealBestTimesAreKept)
{
    start();
    records->update([](GameData& gameData) {
        gameData.bonusPuzzle[0].bestTime = 95;
        gameData.bonusPuzzle[1].bestTime = PuzzleProgress::opened;
    });
    // The sample tiers begin at 0, 100, 250 and 500 miles, so 100 miles just reaches the second.
    // The real time of 95 stays, the puzzle that was merely opened gets 600, and the third gets
    // nothing.
    const GameData gameData = restore(code(5, 0, 100, 0));
    EXPECT_EQ(gameData.bonusPuzzle[0].bestTime, 95);
    EXPECT_EQ(gameData.bonusPuzzle[1].bestTime, 600);
    EXPECT_EQ(gameData.bonusPuzzle[2].bestTime, 0);
}

TEST_F(RestoreTest, ALaterRebuildDoesNotUndoIt)
{
    const GameData restored = restore(code(22, 0, 120, 30), Store::apple);
    records->forceRebuild();
    EXPECT_TRUE(restored.settings.rateAppButtonPressed);
    // Only what goes into a backup is compared. The new start works from the files as the forced
    // rebuild left them.
    EXPECT_TRUE(backupOf(start().gameData) == backupOf(restored));
}

} // namespace
} // namespace roamly::state
