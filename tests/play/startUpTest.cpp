/*
 * Launches the game with various stores, countries and damaged files, and checks which scene comes
 * first and what is left of the player's progress. The tests share one pattern: a first launch
 * creates the saved files, something may then be done to them, and a second launch on the same
 * Player has to cope with the result.
 */
#include "play/support/player.h"

#include <algorithm>
#include <filesystem>

namespace roamly::play {
namespace {

using state::Store;

TEST(StartUp, TheFirstSceneAndAnalyticsDependOnPlayerStoreAndCountry)
{
    struct Case {
        Store store;
        std::string country;
        bool hasAnalytics;
        // The scene of the second launch; the first one shows the tutorial in every case.
        SceneName secondStart;
    };
    const Case cases[] = {
        {Store::none, "US", false, SceneName::startScene},
        {Store::amazon, "", true, SceneName::loadingScene},
        {Store::apple, "DE", false, SceneName::loadingScene},
    };
    for (const Case& c : cases) {
        Player player;
        player.options.build.store = c.store;
        player.options.country = c.country;
        player.launch();
        EXPECT_EQ(player.scene(), SceneName::tutorialScene);
        EXPECT_EQ(player.game().variables.useFlurryGlobal, c.hasAnalytics);
        EXPECT_EQ(player.game().variables.obatinConsentGlobal, c.country == "DE");

        player.launch();
        EXPECT_EQ(player.scene(), c.secondStart);
        EXPECT_EQ(player.game().hints.get(), 20);
    }
}

TEST(StartUp, ADestroyedRecordComesBackFromTheBackup)
{
    Player player;
    player.launchFlownTo(30, [](GameData& gameData) {
        gameData.settings.milesEarned = 1234;
        gameData.settings.soundOn = false;
    });
    // Valid JSON, but an array instead of an object, so the file can be parsed and still holds no
    // record.
    player.game().platform.files.write({"gameData.json", platform::Directory::documents}, "[1]");

    player.launch();

    EXPECT_EQ(player.scene(), SceneName::startScene);
    EXPECT_EQ(player.record().resumePuzzle.puzzleFileNumber, 30);
    EXPECT_EQ(player.record().settings.milesEarned, 1234);
    EXPECT_EQ(player.driver().audio().masterVolume(), 0);
    EXPECT_EQ(player.game().hints.get(), 20) << "a rebuild grants no hints";
    // Not every field comes back: this one starts again from 0, although the player had flown to
    // 30.
    EXPECT_EQ(player.record().highestPuzzleOpened, 0);
}

TEST(StartUp, ASavedFileTooLargeToReadIsRebuilt)
{
    // The hint balance has no backup: it reads as none, and the file stays until the next save.
    for (const std::string name : {"gameData.json", "backupData.json", "hintInventory.json"}) {
        SCOPED_TRACE(name);
        const bool isRecord = name != "hintInventory.json";
        Player player;
        player.launchFlownTo(30, [](GameData& gameData) { gameData.settings.milesEarned = 1234; });
        const auto path = std::filesystem::path(*player.options.dataDirectory) / "documents" / name;
        // Grows the file to 64 * 2^30 = 68719476736 bytes, the number in the report below. The
        // shift needs the wide type, as the result does not fit in 32 bits.
        std::filesystem::resize_file(path, std::uintmax_t{64} << 30);

        struct : platform::Console {
            void print(std::string_view line) override { lines.emplace_back(line); }
            std::vector<std::string> lines;
        } console;
        player.options.listener = &console;
        player.launch();
        const std::string report = "Cannot read " + name + ": File too large (68719476736 bytes)";
        // The hint file is passed over without this report, while either of the other two is
        // reported exactly once.
        EXPECT_EQ(std::ranges::count(console.lines, report), isRecord ? 1 : 0);
        EXPECT_EQ(player.scene(), SceneName::startScene);
        EXPECT_EQ(player.record().resumePuzzle.puzzleFileNumber, 30);
        EXPECT_EQ(player.record().settings.milesEarned, 1234);
        EXPECT_EQ(player.backup().milesEarned, 1234);
        EXPECT_EQ(player.game().hints.get(), isRecord ? 20 : 0);
        // The shift binds first, so the limit is 2^20 bytes: a rebuilt file is small again, while
        // the hint file keeps its huge size.
        EXPECT_EQ(std::filesystem::file_size(path) < 1U << 20, isRecord);
    }
}

} // namespace
} // namespace roamly::play
