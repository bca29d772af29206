// The server's ad order, the updater and the waterfall, over scripted networks.
#include "ads/adShowModule.h"
#include "ads/adUpdaterModule.h"
#include "play/support/home.h"
#include "play/support/scriptedAdSdk.h"
#include "play/support/solver.h"
#include "support/loopbackServer.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace roamly::play {
namespace {

using nlohmann::json;
using platform::AdEvent;
using platform::AdFormat;
using state::Store;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* orderPath = "/roamly/adproviders/adProvidersApple2021.json";
// "nobody" is no known network and is passed over without losing its place. Vungle is switched on
// but has no turn in either order, and a launch is expected to make no call for it.
constexpr const char* order = R"({
    "interstitialOrder": ["unity", "nobody", "admob", "ours"],
    "rewardOrder": ["ironsource", "unity"],
    "adProviders": {"admob": true, "ironsource": true, "unity": true, "vungle": true,
                    "chartboost": false}})";

// Each test launches the game against a local server and a scripted SDK, then judges it by the
// SDK's calls and by the record saved on disk. A second launch in the same test starts from the
// files that the first one left.
class AdNetworks : public testing::Test {
protected:
    AdNetworks()
    {
        player.options.build.store = Store::apple;
        player.useServer(server);
        player.options.adSdk = &sdk;
    }

    void launch(const support::Answer& answer = {order})
    {
        // The answer must be in place before the launch, because the game fetches the order as it
        // starts. Waiting for the network then makes sure that the outcome has been dealt with.
        server.answer(orderPath, answer);
        player.launchAt(9);
        ASSERT_TRUE(player.driver().awaitNetwork());
    }

    json savedRecord()
    {
        // Parses the file anew at each call, so a test sees what was really saved and not what the
        // game holds in memory. A damaged file makes json::parse throw.
        return json::parse(player.game().platform.files.read(recordFile).value());
    }

    ScriptedAdSdk::Calls update()
    {
        // Drops what was recorded earlier, so that the result holds the calls of this one update.
        sdk.takeCalls();
        ads::updateAds(player.game());
        return sdk.takeCalls();
    }

    void openStore()
    {
        ASSERT_TRUE(player.reaches(SceneName::startScene));
        pressOnCard(player, storeCard, "Store");
    }

    const platform::FilePath recordFile{"adData.json", platform::Directory::documents};
    support::LoopbackServer server;
    // The server and the SDK come before the player, so they are still there while the player is
    // being destroyed.
    ScriptedAdSdk sdk;
    Solver player;
};

TEST_F(AdNetworks, EveryStoreTakesItsOwnOrderAndOnlyFromAServerThatItTrusts)
{
    const std::pair<Store, std::string> editions[] = {{Store::apple, "Apple2021"},
                                                      {Store::google, "Google2021"},
                                                      {Store::amazon, "Amazon2022"},
                                                      {Store::none, "None"}};
    for (const auto& [store, edition] : editions) {
        // The order holds just the edition's own name, so the saved order shows which file was
        // taken: for Google it must be ["Google2021"].
        const json turns = json::array({edition});
        server.answer("/roamly/adproviders/adProviders" + edition + ".json",
                      {json{{"interstitialOrder", turns}}.dump()});
        player.options.build.store = store;
        // The untrusted launch has to come first. After a trusted one the order would already be
        // stored, and the record would match without any download.
        for (const bool isTrusted : {false, true}) {
            player.options.caFile = isTrusted ? std::optional(server.caFile()) : std::nullopt;
            player.launchAt(9);
            ASSERT_TRUE(player.driver().awaitNetwork());
            EXPECT_EQ(savedRecord()["interstitialOrder"] == turns, isTrusted) << edition;
        }
    }
}

TEST_F(AdNetworks, TheRecordIsWhatItsFileSaysAndNoDamageToItStrandsThePlayer)
{
    launch();
    json edited = savedRecord();
    // Gives the first turn to a network that cannot show anything, though the record will claim
    // that it has an ad ready.
    edited["interstitialOrder"] = {"vungle", "ours"};
    // This build has no adapter for it.
    edited["vungle"]["levelCompleted"] = true;
    // Written behind the running game's back: showAd() must go by the file. Vungle's turn is then
    // used up, which moves it behind "ours", and the player still gets to the next level.
    player.game().platform.files.write(recordFile, edited.dump());
    ads::showAd(player.game(), ads::AdKind::levelCompleted, ads::NextAction::newLevel);
    EXPECT_EQ(savedRecord()["interstitialOrder"], json({"ours", "vungle"}));
    EXPECT_TRUE(player.reaches(SceneName::gameScene));

    // JSON that breaks off in the middle. The house ad, known by its close button, must come up
    // all the same.
    player.game().platform.files.write(recordFile, R"({"interstitialOrder": [)");
    ads::showAd(player.game(), ads::AdKind::levelCompleted);
    EXPECT_TRUE(player.waitFor("closeButton2.png"));
}

TEST_F(AdNetworks, PlayOnWhenTheRecordCannotBeSaved)
{
    // A directory under the record's own name keeps the file from being written. The folder inside
    // it means that it cannot be removed as an empty directory either.
    std::filesystem::create_directories(player.options.dataDirectory.value() +
                                        "/documents/adData.json/inTheWay");
    sdk.stock("unity", AdFormat::rewardedVideo);
    launch();
    ads::showAd(player.game(), ads::AdKind::rewardVideo);
    EXPECT_THAT(sdk.takeCalls(), Contains("show unity video"));
}

TEST_F(AdNetworks, ABadAnswerLeavesTheStoredOrderForAStartWithoutANetwork)
{
    // The status is 200 and the document is good, but the transfer breaks off before its end.
    const support::Answer broken{order, 200, support::Delivery::cutShort};
    launch(broken);
    // With nothing stored yet, the record falls back to AdMob alone. The launch makes no SDK call,
    // and the later update starts AdMob but leaves updateCount at 0.
    EXPECT_EQ(savedRecord()["adProviders"], json({{"admob", true}}));
    EXPECT_THAT(sdk.takeCalls(), IsEmpty());
    EXPECT_THAT(update(), ElementsAre(StartsWith("start admob")));
    EXPECT_EQ(savedRecord()["updateCount"], 0);

    launch();
    const json merged = savedRecord();
    EXPECT_EQ(merged["interstitialOrder"], json::parse(order)["interstitialOrder"]);

    // A 503 that arrives whole leaves no providers, even though its body is valid JSON. It must
    // not replace the stored order, which the next broken transfer brings back unchanged.
    launch({R"({"interstitialOrder": []})", 503});
    EXPECT_EQ(savedRecord()["adProviders"], json::object());
    EXPECT_FALSE(player.game().variables.downloadedSuccessfulGlobal);

    launch(broken);
    EXPECT_EQ(savedRecord(), merged);

    // One field of the wrong type spoils the whole document: the valid adProviders beside it must
    // not be taken over.
    launch({R"({"interstitialOrder": "ours", "adProviders": {"unity": true}})"});
    EXPECT_EQ(savedRecord()["adProviders"], json::object());
}

/// What no real server sends: empty tables of the wrong kind, and orders far beyond any real one.
struct HostileOrder {
    Store store;
    // Has to fit the store, since it completes the name of the file that this store asks for.
    std::string edition;
    std::string document;
};

std::vector<HostileOrder> hostileOrders()
{
    // A hundred thousand turns, shared by two networks that the providers below do not switch on.
    json endless = json::array();
    for (int turn = 0; turn < 100'000; ++turn)
        endless.push_back(turn % 2 == 0 ? "applovinMax" : "chartboost");
    const json providers = {{"admob", true}, {"unity", true}, {"applovin", true}};
    // The last document is padded with 4,194,104 letters, which together with its other text keeps
    // it just under 4 MiB.
    return {
        {Store::apple, "Apple2021", R"({"interstitialOrder": {}})"},
        {Store::apple, "Apple2021", R"({"interstitialOrder": ["unity"], "rewardOrder": {}})"},
        {Store::apple, "Apple2021", R"({"interstitialOrder": ["unity"], "adProviders": []})"},
        {Store::google, "Google2021", R"({"interstitialOrder": [1, 2, 3]})"},
        {Store::google, "Google2021",
         json{{"interstitialOrder", endless}, {"adProviders", providers}}.dump()},
        {Store::none, "None",
         json{{"interstitialOrder", {"ours"}}, {"hideGlimmer", std::string((4 << 20) - 200, 'g')}}
             .dump()},
    };
}

TEST_F(AdNetworks, AnOrderThatNoRealServerSendsLeavesTheHouseAdsTheirTurns)
{
    for (const auto& [store, edition, document] : hostileOrders()) {
        // Some documents run to megabytes, so a failure message quotes only their first 60
        // characters.
        const std::string shown = document.substr(0, 60);
        server.answer("/roamly/adproviders/adProviders" + edition + ".json", {document});
        player.options.build.store = store;
        player.launchAt(9);
        ASSERT_TRUE(player.driver().awaitNetwork());
        EXPECT_FALSE(player.game().variables.downloadedSuccessfulGlobal) << shown;

        ads::showAd(player.game(), ads::AdKind::levelCompleted);
        EXPECT_TRUE(player.waitFor("closeButton2.png", 10s)) << shown;
        // The saved record must stay under 8,192 bytes, so neither the endless order nor the
        // padding may end up in it.
        EXPECT_LT(player.game().platform.files.read(recordFile).value().size(), 8U << 10) << shown;
    }
}

TEST_F(AdNetworks, SilentNetworksAreStartedAgainAtEveryTenthUpdateAndAdMobAtEach)
{
    launch();
    EXPECT_THAT(sdk.takeCalls(),
                ElementsAre(StartsWith("start admob"), StartsWith("configure ironsource"),
                            StartsWith("start ironsource"), "load ironsource interstitial",
                            StartsWith("start unity")));
    // The launch made the first update, so these are the second to the tenth. The eleventh, ten
    // after the first, starts Unity again.
    for (int call = 2; call <= 10; ++call)
        EXPECT_THAT(update(),
                    ElementsAre(StartsWith("start admob"), "load ironsource interstitial"));
    EXPECT_THAT(update(), Contains(StartsWith("start unity")));

    // On this platform version only AdMob may still be called; even ironSource's usual
    // interstitial request must stop.
    player.driver().services().setPlatformVersion("9.3.5");
    EXPECT_THAT(update(), ElementsAre(StartsWith("start admob")));
}

TEST_F(AdNetworks, OnlyMissingAdsAreRequestedAndNoInterstitialsDuringABreak)
{
    launch();
    // Once a network has reported itself initialized, an update asks it for ads instead of
    // starting it. Unity's video is in stock, so no video is requested from it.
    sdk.report("admob", AdEvent::initialized);
    sdk.report("unity", AdEvent::initialized);
    sdk.stock("unity", AdFormat::rewardedVideo);

    // AdMob is not in the reward order, and ironSource fetches its own videos.
    EXPECT_THAT(update(),
                ElementsAre(StartsWith("load admob interstitial"), "load ironsource interstitial",
                            "load unity interstitial", "load unity sponsored"));
    // Takes away all three interstitial requests and leaves the sponsored one.
    player.game().variables.noAdsGlobal = true;
    EXPECT_THAT(update(), ElementsAre("load unity sponsored"));
}

TEST_F(AdNetworks, TakeTurnsWithTheHouseAdsBetweenPuzzles)
{
    launch();
    sdk.stock("unity", AdFormat::interstitial);
    player.driver().open({PuzzleKind::regular, 2});

    int puzzle = 2;
    // The provider just used goes to the back: unity, nobody, admob, ours becomes nobody, admob,
    // ours, unity, and after AdMob's turn nobody, ours, unity, admob. Unity is due again after the
    // house ad, and "nobody" stays in front throughout.
    for (const std::string provider : {"unity", "admob", "ours", "unity"}) {
        player.finish();
        player.wait(3s);
        // Too late for the puzzle screen's update, but AdMob is asked again when its turn comes.
        if (provider == "admob")
            sdk.stock("admob", AdFormat::interstitial);

        if (provider == "ours") {
            ASSERT_TRUE(player.waitFor("closeButton2.png"));
            // The next puzzle must wait until the house ad has been closed.
            EXPECT_FALSE(player.isAtPuzzle(puzzle + 1));
            player.tap("closeButton2.png");
        }
        ASSERT_TRUE(player.reachesPuzzle(++puzzle));
        const auto calls = sdk.takeCalls();
        // House ads do not go through the SDK, so their turn leaves no show call.
        EXPECT_EQ(std::ranges::count(calls, "show " + provider + " interstitial"),
                  provider == "ours" ? 0 : 1);
        EXPECT_EQ(savedRecord()["interstitialOrder"].back(), provider);
    }
    EXPECT_EQ(savedRecord()["interstitialOrder"], json({"nobody", "admob", "ours", "unity"}));
}

TEST_F(AdNetworks, WithoutAnyAdThePlayerMovesStraightOn)
{
    // Neither a stocked network nor "ours" is in this order, so nothing can be shown and the next
    // action must follow by itself.
    launch({R"({"interstitialOrder": ["unity"]})"});
    ads::showAd(player.game(), ads::AdKind::levelCompleted, ads::NextAction::gotoStart);
    player.wait(1s);
    EXPECT_TRUE(player.sees("Fun Pack"));
}

TEST_F(AdNetworks, TheStoreApologisesUntilAVideoIsReady)
{
    launch();
    openStore();
    player.tap("storeFreeHint.png");
    ASSERT_TRUE(player.driver().alert());
    EXPECT_THAT(player.driver().alert()->message, HasSubstr("'Low Fill.' If you have disabled"));
    player.driver().pressAlertButton(1);
    player.wait(1s);

    // Makes the video available without a new launch. The same button that brought up the apology
    // must now show it.
    sdk.report("ironsource", AdEvent::rewardedVideoAvailable);
    sdk.takeCalls();
    player.tap("storeFreeHint.png");
    EXPECT_THAT(sdk.takeCalls(), ElementsAre("show ironsource video"));
    sdk.report("ironsource", AdEvent::rewardEarned);
    player.wait(1500ms);
    player.tap("okButton2.png");
    // The player starts with 20 hints, and the video adds one.
    EXPECT_TRUE(player.sees("21"));
}

TEST_F(AdNetworks, ARewardThatOutlivesItsScreenOnlyStartsTheWait)
{
    sdk.stock("unity", AdFormat::rewardedVideo);
    launch();
    openStore();
    player.tap("storeFreeHint.png");
    // Leaves the store while the video is still unresolved, so its reward arrives when the screen
    // that asked for it is gone.
    player.driver().open({PuzzleKind::regular, 2});

    sdk.report("unity", AdEvent::completed);
    // The wait before the next video is saved at once, but no panel offers the hint and the count
    // stays at 20.
    EXPECT_EQ(player.record().settings.nextVideo, player.game().now() + 3600);
    player.wait(2s);
    EXPECT_FALSE(player.sees("claimRewardPanel.png"));
    EXPECT_EQ(player.game().hints.get(), 20);
}

} // namespace
} // namespace roamly::play
