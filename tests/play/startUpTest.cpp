#include "play/support/player.h"

namespace roamly::play {
namespace {

using state::Store;

TEST(StartUp, TheFirstSceneAndAnalyticsDependOnPlayerStoreAndCountry)
{
    struct Case {
        Store store;
        std::string country;
        bool hasAnalytics;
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
    player.game().platform.files.write({"gameData.json", platform::Directory::documents}, "[1]");

    player.launch();

    EXPECT_EQ(player.scene(), SceneName::startScene);
    EXPECT_EQ(player.record().resumePuzzle.puzzleFileNumber, 30);
    EXPECT_EQ(player.record().settings.milesEarned, 1234);
    EXPECT_EQ(player.driver().audio().masterVolume(), 0);
    EXPECT_EQ(player.game().hints.get(), 20) << "a rebuild grants no hints";
    EXPECT_EQ(player.record().highestPuzzleOpened, 0);
}

} // namespace
} // namespace roamly::play
