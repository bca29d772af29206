// Today's puzzles, fetched from a real server that is sometimes not itself.
#include "ads/downloadDailyGameModule.h"
#include "play/support/home.h"
#include "play/support/solver.h"
#include "support/loopbackServer.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace roamly::play {
namespace {

using enum ads::DownloadPhase;
using support::Answer;
using support::Delivery;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Appears in the names of the day's files and is the number expected of both the daily puzzle and
// the fun pack.
constexpr int today = 270315;
// The puzzle that opens in place of today's when no usable document has arrived. Its number tells
// the two apart.
constexpr int todaysBackup = 75;
constexpr const char* dailyPath = "/dailypuzzles/270315.json";
constexpr const char* funPackPath = "/dailypuzzles/270315b.json";
constexpr const char* photoPath = "/dailypuzzles/270315b.jpg";

// Both default answers are in the grid: BOAT runs along the top row, and MAP reads upwards in the
// fourth column. Other answers can be passed in to make a document that is well formed but wrong.
std::string puzzleOfType(int logicNumber, const std::string& answers = R"("BOAT", "MAP")")
{
    return R"({"logicNumber": )" + std::to_string(logicNumber) + R"(, "puzzleAnswers": [)" +
           answers + R"(], "puzzleText": "Find 2 things", "targetTime": 60,
           "puzzleGrid": [["B","O","A","T","X"], ["S","T","O","P","X"], ["X","X","X","A","X"],
                          ["X","X","X","M","X"], ["X","X","X","X","X"]]})";
}

// Tests set the server's answers and then either go through the home screen with openDailyPanel()
// or call the download directly with download(), which returns the phases it reported.
class DailyDownload : public testing::Test {
protected:
    DailyDownload()
    {
        player.useServer(server);
        // Quits before its own downloads have got anywhere.
        player.launchReturning([](GameData& saved) { saved.settings.ratePuzzleOn = false; });
        // A real picture from the game's own files, so that it decodes. Reading it needs the
        // launch above.
        photo = player.game().platform.files.read("gfx/misc/postCardParis.jpg").value();
    }

    void openDailyPanel()
    {
        player.launch();
        // Two waits: this one for what the launch fetches, the other for what opening the panel
        // sets off.
        ASSERT_TRUE(player.driver().awaitNetwork());
        pressOnCard(player, playCard, "Daily Puzzles");
        ASSERT_TRUE(player.driver().awaitNetwork());
    }

    std::vector<ads::DownloadPhase> download(bool force = false)
    {
        // Lets earlier transfers finish first, so that they cannot mix with this one.
        EXPECT_TRUE(player.driver().awaitNetwork());
        std::vector<ads::DownloadPhase> phases;
        Group& owner = player.game().foreground().add<Group>();
        // The callback writes into a local vector, so the transfer has to be over before this
        // method returns. With force, documents already on disk are fetched again.
        ads::downloadDailyGame(
            player.game(), owner, [&](auto phase) { phases.push_back(phase); }, force);
        EXPECT_TRUE(player.driver().awaitNetwork());
        owner.remove();
        return phases;
    }

    support::LoopbackServer server;
    Solver player;
    std::string photo;
};

TEST_F(DailyDownload, APipeAtADraftsNameHoldsUpNoSave)
{
    server.answer(dailyPath, {puzzleOfType(1)});
    const std::filesystem::path data(*player.options.dataDirectory);
    // Opening a pipe for writing normally blocks until somebody reads from it. A save that simply
    // opened its draft under one of these names would hang the game.
    for (const char* draft : {"documents/gameData.json.new", "documents/backupData.json.new",
                              "documents/adData.json.new", "documents/hintInventory.json.new",
                              "temporary/270315.json.new"})
        ASSERT_EQ(::mkfifo((data / draft).c_str(), 0644), 0) << draft;
    player.launch();
    ASSERT_TRUE(player.driver().awaitNetwork());
    // Nothing else saves these two at start-up.
    player.game().hints.grant(1);
    player.game().records.updateBackup([](state::BackupData& backup) { backup.soundOn = false; });
    EXPECT_FALSE(player.backup().soundOn);

    EXPECT_TRUE(
        player.game().platform.files.exists({"270315.json", platform::Directory::temporary}));
    // No pipe may be left anywhere, so each of the five saves must have cleared its draft's name.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        EXPECT_FALSE(entry.is_fifo()) << entry.path();
}

TEST_F(DailyDownload, ADailyAndAPhotoFunPackAreFetchedAndPlayed)
{
    server.answer(dailyPath, {puzzleOfType(1)});
    server.answer(funPackPath, {puzzleOfType(13)});
    server.answer(photoPath, {photo});
    openDailyPanel();

    player.tap("Fun Pack");
    ASSERT_TRUE(player.waitFor("closeButton2.png"));
    player.tapAndWait("closeButton2.png");
    EXPECT_EQ(player.game().variables.puzzle(), (PuzzleId{PuzzleKind::sponsored, today}));
    EXPECT_TRUE(player.sees("270315b.jpg"));
    player.wait(5s);
    // Dismisses however many notices come before the puzzle, none included.
    while (player.sees("okButton2.png"))
        player.tapAndWait("okButton2.png");
    player.finish();
    EXPECT_EQ(player.record().settings.lastSponsoredPlayed, today);

    ASSERT_TRUE(player.reaches(SceneName::startScene));
    player.wait(1s);
    player.tap("Daily Puzzle");
    EXPECT_EQ(player.game().variables.puzzle(), (PuzzleId{PuzzleKind::daily, today}));
    player.wait(1s);
    player.solve();
    EXPECT_TRUE(
        player.waitUntil([&] { return player.record().settings.lastDailyPlayed == today; }));
    // The launch, the panel and both puzzles need these files, yet each may be requested only
    // once.
    for (const char* path : {dailyPath, funPackPath, photoPath})
        EXPECT_EQ(std::ranges::count(server.requests(), path), 1) << path;
}

TEST_F(DailyDownload, EveryBadAnswerLeadsToTheBackupPuzzle)
{
    const std::string good = puzzleOfType(1);
    // Most rows spoil a good document in one respect. The 100,000 spaces are valid JSON, so only
    // the size is wrong there. OATX does stand in the grid's top row, so only the dictionary can
    // refuse it; that row also swaps the opening brace for two more fields.
    const std::pair<const char*, Answer> answers[] = {
        {"cut short", {good, 200, Delivery::cutShort}},
        {"oversized", {good + std::string(100'000, ' '), 200, Delivery::oversized}},
        {"not found", {good, 404}},
        {"a web page", {"<html>Please log in</html>"}},
        {"half a document", {good.substr(0, 60)}},
        {"no such type", {puzzleOfType(99)}},
        {"an answer that is not in the grid", {puzzleOfType(1, R"("BOAT", "TRAIN")")}},
        {"samples that are not in the dictionary",
         {R"({"wordLength": 4, "startsWith": "O",)" + puzzleOfType(15, R"("OATX")").substr(1)}},
        {"a photo puzzle without a photo", {puzzleOfType(13)}},
        {"wrong types", {R"({"logicNumber": 1, "puzzleGrid": 7, "puzzleAnswers": {"a": []}})"}},
        {"bottomless", {R"({"logicNumber":)" + std::string(500'000, '[')}},
    };
    for (const auto& [fault, answer] : answers) {
        SCOPED_TRACE(fault);
        // Removes any document left on disk, so that each answer is judged on its own.
        player.game().platform.files.remove(state::puzzleFilePath({PuzzleKind::daily, today}));
        server.answer(dailyPath, answer);
        openDailyPanel();
        player.tap("Daily Puzzle");
        EXPECT_EQ(player.scene(), SceneName::gameScene);
        EXPECT_EQ(player.game().variables.puzzle(), (PuzzleId{PuzzleKind::daily, todaysBackup}));
    }
}

TEST_F(DailyDownload, ARefusedConnectionLeadsToTheBackupPuzzle)
{
    // The temporary server is gone by the end of this statement, so nothing listens at its address
    // any more and the connection is refused.
    player.options.build.serverHost = support::LoopbackServer().host();
    openDailyPanel();
    player.tap("Daily Puzzle");
    EXPECT_EQ(player.game().variables.puzzle(), (PuzzleId{PuzzleKind::daily, todaysBackup}));
}

TEST_F(DailyDownload, TheGameRunsOnWhileATransferStallsAndThenGivesUp)
{
    server.answer(dailyPath, {puzzleOfType(1), 200, Delivery::stalled});
    // Set before the launch, whose downloads it limits.
    player.options.downloadLimits.time = 2s;
    player.launch();
    player.wait(1500ms);
    player.tapAndWait("Daily Puzzles");
    player.tapAndWait("Daily Puzzle");
    // The transfer has not given up yet. The tap therefore brings a notice and leaves the player
    // on the start screen; once the time is up, the same button opens the backup.
    EXPECT_TRUE(player.game().platform.downloads.isBusy());
    EXPECT_EQ(player.scene(), SceneName::startScene);
    player.tapAndWait("okButton2.png");

    ASSERT_TRUE(player.driver().awaitNetwork());
    player.tap("Daily Puzzle");
    EXPECT_EQ(player.game().variables.puzzle(), (PuzzleId{PuzzleKind::daily, todaysBackup}));
}

TEST_F(DailyDownload, APuzzleOfANewerKindOpensOnItsNoticeToUpdate)
{
    // Type 21 opens as today's puzzle even without answers, to show its notice, whereas type 99 in
    // the test of bad answers falls back to the backup.
    server.answer(dailyPath, {R"({"logicNumber": 21, "puzzleGrid": [["A"]]})"});
    openDailyPanel();
    player.tap("Daily Puzzle");
    EXPECT_EQ(player.game().variables.puzzle(), (PuzzleId{PuzzleKind::daily, today}));
    ASSERT_TRUE(player.waitFor("needToUpdatePanel.png"));
    player.wait(1s);
    player.tapAt({});
    EXPECT_TRUE(player.reaches(SceneName::startScene));
}

TEST_F(DailyDownload, AFailedRefreshKeepsTheDocumentsThatAreThere)
{
    server.answer(dailyPath, {puzzleOfType(1)});
    server.answer(funPackPath, {R"({"logicNumber": 21, "puzzleGrid": [["A"]]})"});
    download();

    server.answer(dailyPath, {"{}", 500});
    server.answer(funPackPath, {puzzleOfType(1), 200, Delivery::cutShort});
    // The two transfers may end in either order, so the phases are compared without regard to it.
    EXPECT_THAT(download(true),
                UnorderedElementsAre(downloadingDaily, downloadingSponsored,
                                     mechanicalDifficultiesDaily, mechanicalDifficultiesSponsored));
    // Without force nothing is downloaded: both are ready at once, so the failed refresh has left
    // the earlier files in place.
    EXPECT_THAT(download(), ElementsAre(readyToPlayFree, readyToPlaySponsored));
}

TEST_F(DailyDownload, APhotoIsFetchedAgainUntilItDecodesAndThenNoMore)
{
    server.answer(funPackPath, {puzzleOfType(13)});
    // The right picture with the wrong status, a web page, and a picture cut after 100 bytes. The
    // puzzle's own document is good each time, so only the photo can be the cause.
    for (const Answer& bad : {Answer{photo, 404}, Answer{"<html>"}, Answer{photo.substr(0, 100)}}) {
        server.answer(photoPath, bad);
        EXPECT_THAT(download(), Contains(mechanicalDifficultiesSponsored));
    }
    server.answer(photoPath, {photo});
    EXPECT_THAT(download(), Contains(readyToPlaySponsored));

    // A forced refresh may fetch the document again, but a photo that decodes is kept, so its
    // count must not rise.
    const auto fetches = std::ranges::count(server.requests(), photoPath);
    EXPECT_THAT(download(true), Contains(readyToPlaySponsored));
    EXPECT_EQ(std::ranges::count(server.requests(), photoPath), fetches);
}

TEST_F(DailyDownload, GoesOnToThePhotoAfterItsScreenHasGone)
{
    server.answer(funPackPath, {puzzleOfType(13)});
    server.answer(photoPath, {photo});
    player.launch();
    // Leaves the home screen while its downloads are still under way. The photo's turn comes only
    // after the fun pack's document, so it has to be requested without that screen.
    player.driver().open({PuzzleKind::regular, 1});
    ASSERT_TRUE(player.driver().awaitNetwork());
    EXPECT_TRUE(
        player.game().platform.files.exists({"270315b.jpg", platform::Directory::temporary}));
}

} // namespace
} // namespace roamly::play
