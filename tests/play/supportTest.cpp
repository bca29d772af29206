// What the support team can talk a player through: restoring progress and rebuilding the record.
#include "play/support/home.h"
#include "state/restoreCode.h"
#include "support/loopbackServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace roamly::play {
namespace {

// Types the digits and presses Restore, then waits for the network. No digits at all presses
// Restore on what the keypad already shows.
void enter(Player& player, std::string_view digits)
{
    for (const char digit : digits)
        player.tap(fmt::format("numberButton{}.png", digit));
    player.tap("Restore");
    ASSERT_TRUE(player.driver().awaitNetwork());
}

/// Presses a button of the alert, and gives its title.
std::string answerAlert(Player& player, int button = 1)
{
    const platform::Alert* alert = player.driver().alert();
    // Copied before the press, which may do away with the alert.
    const std::string title = alert ? alert->title : "no alert";
    player.driver().pressAlertButton(button);
    player.wait(200ms);
    return title;
}

void launchSeasoned(Player& player)
{
    player.launchFlownTo(815, [](GameData& gameData) {
        gameData.settings.milesEarned = 123'456;
        gameData.coinCollection.add("France", 77);
        gameData.coinCollection.total = 77;
    });
}

// A player whose game asks the loopback server for restore codes. The server is declared first, so
// it outlives the player that uses it.
class Restore : public testing::Test {
protected:
    Restore() { player.useServer(server); }

    void serve(const std::string& entry, const std::string& document)
    {
        server.answer("/roamly/restorecodes/" + entry + ".txt", {document});
    }

    void reachKeypad()
    {
        pressOnCard(player, storeCard, "Settings");
        openKeypad(player);
    }

    void resumeFlight()
    {
        player.tapAndWait("closeButton.png");
        player.tapAndWait(playCard);
        player.tapAndWait("Resume Flight");
    }

    support::LoopbackServer server;
    Player player;
};

TEST_F(Restore, ACodeFromEmailUsBringsAFreshInstallationUpToDate)
{
    // Has a directory of its own, so nothing but the served document links the two devices.
    Player oldDevice;
    launchSeasoned(oldDevice);
    oldDevice.game().hints.add(30);
    pressOnCard(oldDevice, storeCard, "Settings");
    oldDevice.tapAndWait("FAQ / Contact");
    oldDevice.tap("Email Us");
    const driver::Event mail = oldDevice.takeEvents("mail").at(0);
    // The date is that of testMorning, 2027-03-15, as month, day and year.
    EXPECT_EQ(mail.name, "Quonder Roamly - 03/15/27");
    const std::string opening = "\n\n\nPlease do not erase the diagnostic information below\n"
                                "none 815 2\nRoamly, v. 1.19.3 ";
    ASSERT_THAT(mail.body, testing::StartsWith(opening));
    // What follows the opening is served as the restore document. It is filed under 12 digits
    // while 13 are typed below, so the restore succeeds only if the last digit is ignored.
    serve("123456789012", mail.body.substr(opening.size()));

    player.launchReturning();
    reachKeypad();
    enter(player, "1234567890123");
    EXPECT_EQ(answerAlert(player), "Restore Successful");

    const GameData restored = player.record();
    EXPECT_EQ(restored.settings.milesEarned, 123'456);
    EXPECT_EQ(restored.settings.citiesVisited, oldDevice.record().settings.citiesVisited);
    EXPECT_EQ(restored.coinCollection.total, 77);
    EXPECT_EQ(player.game().hints.get(), 50);
    resumeFlight();
    EXPECT_EQ(player.game().variables.puzzle(), (PuzzleId{PuzzleKind::regular, 815}));
}

TEST_F(Restore, MilesRestoredAtTheirLimitStayThereThroughTheNextSolveAndStart)
{
    GameData onTheOldDevice;
    onTheOldDevice.resumePuzzle.puzzleFileNumber = 31;
    // Starts at the limit, so the miles of the solve below have no room to be added.
    onTheOldDevice.settings.milesEarned = state::maxCount;
    serve("5", state::buildRestoreCode(onTheOldDevice, 0));
    player.launchReturning();
    reachKeypad();
    enter(player, "5");
    EXPECT_EQ(answerAlert(player), "Restore Successful");
    resumeFlight();
    ASSERT_EQ(player.game().variables.puzzle(), (PuzzleId{PuzzleKind::regular, 31}));
    player.wait(1s);
    player.tapAndWait("okButton2.png");
    player.solve();
    // The relaunch must not come before the solve has been saved.
    ASSERT_TRUE(player.waitUntil([&] { return player.record().highestPuzzleSolved == 31; }));

    player.launch();
    const GameData gameData = player.record();
    EXPECT_EQ(gameData.settings.milesEarned, state::maxCount);
    EXPECT_EQ(player.backup().milesEarned, state::maxCount);
    EXPECT_EQ(gameData.resumePuzzle.puzzleFileNumber, 32);
    EXPECT_EQ(gameData.highestPuzzleOpened, 31);
    // The record at its limit must still give a code that reads back.
    const std::string ownCode = state::buildRestoreCode(gameData, player.game().hints.get());
    EXPECT_TRUE(state::readRestoreDocument(ownCode, gameData.maxPuzzles)) << ownCode;
}

TEST_F(Restore, ResumeFlightSeesThatAFinishedJourneyHasBeenWoundBack)
{
    // A document of a bare 40 puts the player at puzzle 41.
    serve("7", "40");
    // One past the last puzzle, where Resume Flight has nowhere to go and the home screen stays.
    player.launchReturning(
        [&](GameData& gameData) { player.flyTo(gameData, gameData.maxPuzzles + 1); });
    player.wait(1500ms);
    player.tapAndWait("Resume Flight");
    EXPECT_EQ(player.scene(), SceneName::startScene);

    // Brings back a home screen that has just been entered, as pressOnCard expects.
    player.launch();
    reachKeypad();
    enter(player, "7");
    EXPECT_EQ(answerAlert(player), "Restore Successful");
    resumeFlight();
    EXPECT_EQ(player.scene(), SceneName::gameScene);
    EXPECT_EQ(player.game().variables.puzzle().number, 41);
}

TEST_F(Restore, AFailureChangesNothing)
{
    serve("2", "<html>Welcome to the hotel's network</html>");
    launchSeasoned(player);
    const GameData before = player.record();
    reachKeypad();

    // No answer is set up for 1, while 2 answers with a page that is no restore code: the two fail
    // with different alerts.
    enter(player, "1");
    EXPECT_EQ(answerAlert(player), "Restore Failed");
    enter(player, "");
    EXPECT_EQ(answerAlert(player), "no alert") << "Restore waits for the clear button";

    player.tap("clearButton.png");
    enter(player, "2");
    EXPECT_EQ(answerAlert(player), "Error 101");
    EXPECT_FALSE(player.sees("restoreLabel.png"));
    EXPECT_EQ(player.record(), before);
}

TEST_F(Restore, OnlyTheUncheckedCodeMailsForABeginner)
{
    player.launchReturning();
    reachKeypad();
    enter(player, "94038261");
    EXPECT_EQ(answerAlert(player), "Can't Generate Restore Code");

    // openKeypad asserts that the keypad is not yet in view, so the refusal must have closed it.
    openKeypad(player);
    enter(player, "26490573");
    EXPECT_THAT(player.takeEventNames("mail"),
                testing::ElementsAre("Quonder Roamly - Restore Code"));
}

// For use once a rebuild has been confirmed. A kept record would count more than one opening,
// since launchReturning alone starts the game twice, while progress has to match what the backup
// holds and hints start over.
void expectRebuiltAtNextStart(Player& player, const GameData& before)
{
    ASSERT_TRUE(player.driver().hasExited());
    player.launch();
    const GameData after = player.record();
    EXPECT_EQ(after.settings.numberOfTimesAppOpened, 1) << "a record made anew";
    EXPECT_EQ(state::backupOf(after), state::backupOf(before));
    EXPECT_EQ(player.game().hints.get(), state::startingHints);
}

TEST(Rebuild, FromTheFaqPanelRenewsTheBackupFirst)
{
    Player player;
    launchSeasoned(player);
    const GameData before = player.record();
    // With the backup blanked, the progress can return only if the rebuild first saves the backup
    // from the record.
    player.game().records.saveBackup({});
    pressOnCard(player, storeCard, "Settings");
    player.tapAndWait("FAQ / Contact");

    player.tap("Rebuild");
    // Button 1 backs out and leaves the game running; button 2 goes through with it.
    EXPECT_EQ(answerAlert(player, 1), "Rebuild Player Database");
    EXPECT_FALSE(player.driver().hasExited());
    player.wait(1s);
    player.tap("Rebuild");
    answerAlert(player, 2);
    expectRebuiltAtNextStart(player, before);
}

TEST(Rebuild, FromTheKeypad)
{
    Player player;
    launchSeasoned(player);
    const GameData before = player.record();
    pressOnCard(player, storeCard, "Settings");
    openKeypad(player);
    enter(player, "3333333333");
    EXPECT_EQ(answerAlert(player, 2), "Rebuild Player Database");
    expectRebuiltAtNextStart(player, before);
}

TEST(Rebuild, IsRefusedByTheKeypadSoonAfterAnEarlierOne)
{
    Player player;
    player.launchReturning([&](GameData& gameData) {
        // A reset three days ago is still recent enough for the keypad to refuse.
        gameData.settings.gameResetDate = player.game().localTime().dayOfYear - 3;
    });
    pressOnCard(player, storeCard, "Settings");
    openKeypad(player);
    enter(player, "3333333333");
    EXPECT_EQ(answerAlert(player), "Function Not Available");
    player.wait(1s);
    EXPECT_FALSE(player.sees("restoreLabel.png"));
    EXPECT_FALSE(player.driver().hasExited());
}

TEST(Rebuild, FromTheLaunchScreensCoinOnceTheLogoHasGone)
{
    Player player;
    player.options.build.store = state::Store::amazon;
    launchSeasoned(player);
    const GameData before = player.record();
    // This tap falls while the logo still shows and must not count. Had it counted, the game would
    // exit on the ninth tap of the loop, and the check before the tenth would fail.
    player.tap("coinFrance.png");
    player.wait(3300ms);
    for (int tap = 0; tap < 10; ++tap) {
        ASSERT_FALSE(player.driver().hasExited());
        player.tap("coinFrance.png");
    }
    expectRebuiltAtNextStart(player, before);
}

} // namespace
} // namespace roamly::play
