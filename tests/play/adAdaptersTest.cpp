/*
 * Runs the same three tests over every row of a table of ad networks, checking the calls an
 * adapter makes to a scripted SDK and what the game makes of the events sent back. The fixture
 * files credentials under the network's name, launches a returning player and fetches the adapter
 * through the game's own module. A test then drives the adapter, reports events and compares
 * recorded calls, saved flags or analytics events. Taking calls or events also empties their list,
 * so each check covers only what happened since the last take.
 */
#include "ads/adAvailabilityModule.h"
#include "ads/adapters/adAdapter.h"
#include "play/support/player.h"
#include "play/support/scriptedAdSdk.h"

#include <algorithm>

namespace roamly::play {
namespace {

using ads::AdKind;
using platform::AdEvent;
using Calls = ScriptedAdSdk::Calls;

/// What a network's SDK must hear, and what the game must make of its events.
struct Contract {
    // Serves as credential prefix, as key into ads::networks(), as sender of reported events and
    // as the test's name, so it must match the key exactly.
    std::string network;
    // Calls from initialize() alone, before the SDK has reported anything. Lists are compared
    // whole, so order matters too.
    Calls onStart;
    // Calls between the first initialized event and one millisecond before the delay ends.
    Calls onInitialized;
    Milliseconds delay;
    // Calls at the very end of the delay. They may include interstitials even though noAdsGlobal
    // has been set by then.
    Calls afterDelay;
    // What follows "show" and the network's name in the recorded call.
    std::string showsForFunPack;
    // The one flag that must turn false once the fun pack's ad is shown. It need not be the
    // funPack flag: ironsource's row clears levelCompleted.
    const char* funPackClears;
    // Any event left out of this list must give no reward. The last one listed is also the one
    // used to open the fun pack.
    std::vector<AdEvent> rewardedOn;
    /// When each of those events comes twice.
    std::size_t rewards;
};

const Contract contracts[] = {
    {"adcolony",
     {"start adcolony appId=app funPack=f gdprApplies=false gdprConsent=true interstitial=i "
      "orientation=portrait rewardVideo=r"},
     {},
     3s,
     {},
     "sponsored @f",
     "funPack",
     {AdEvent::rewardEarned},
     2},
    {"admob",
     {"start admob testMode=false videoAdVolume=0.2"},
     {"load admob interstitial adUnitId=i hasUserConsent=true",
      "load admob video adUnitId=r hasUserConsent=true"},
     3s,
     {"load admob interstitial adUnitId=i", "load admob video adUnitId=r"},
     "video",
     "rewardVideo",
     {AdEvent::rewardEarned},
     2},
    {"applovin",
     {"start applovin sdkKey=key testMode=false"},
     {"configure applovin hasUserConsent=true"},
     3s,
     {"load applovin interstitial", "load applovin video"},
     "video",
     "rewardVideo",
     {AdEvent::hidden, AdEvent::playbackEnded},
     1},
    {"applovinMax",
     {"start applovinMax testMode=false"},
     {"configure applovinMax hasUserConsent=true"},
     3s,
     {"load applovinMax interstitial iOSUnitId=i", "load applovinMax video iOSUnitId=r"},
     "video",
     "rewardVideo",
     {AdEvent::rewardEarned},
     2},
    {"chartboost",
     {"start chartboost appId=app appSignature=sig autoCacheAds=true"},
     {},
     3s,
     {"load chartboost interstitial @Level Complete", "load chartboost video @IAP Store"},
     "video @IAP Store",
     "rewardVideo",
     {AdEvent::closed},
     2},
    {"ironsource",
     {"configure ironsource facebookAdvertiserTrackingEnabled=true",
      "start ironsource appKey=key autoLoad=true debugLog=false hasUserConsent=true"},
     {},
     3s,
     {},
     "video",
     "levelCompleted",
     {AdEvent::rewardEarned},
     2},
    {"unity",
     {"start unity gameId=appleGame"},
     {"configure unity hasUserConsent=true"},
     2s,
     {"load unity interstitial @i", "load unity sponsored @f", "load unity video @r"},
     "sponsored @f",
     "funPack",
     {AdEvent::completed},
     2},
    {"vungle",
     {"start vungle appId=app"},
     {"configure vungle hasUserConsent=true"},
     1s,
     {"load vungle interstitial @i", "load vungle video @r"},
     "video @r",
     "rewardVideo",
     {AdEvent::completed},
     1},
};

class Adapter : public testing::TestWithParam<std::size_t> {
protected:
    Adapter()
    {
        // The short values reappear in the expected calls, such as adUnitId=i. Unity's row expects
        // appleGame, so on the Apple store the apple.gameId entry must win over the plain gameId.
        const std::map<std::string, std::string> account{
            {"appId", "app"},  {"appSignature", "sig"}, {"sdkKey", "key"},
            {"appKey", "key"}, {"gameId", "otherGame"}, {"apple.gameId", "appleGame"},
            {"funPack", "f"},  {"interstitial", "i"},   {"rewardVideo", "r"},
        };
        for (const auto& [name, value] : account)
            player.options.build.adCredentials[contract.network + "." + name] = value;
        player.options.build.store = state::Store::apple;
        player.options.adSdk = &sdk;
        player.launchReturning();
    }

    ads::AdAdapter& adapter()
    {
        // Every row's name must be found here, since the iterator is dereferenced as it is.
        const auto network =
            std::ranges::find(ads::networks(), contract.network, &ads::Network::key);
        return player.game().module<ads::AdAdapters>().load(*network);
    }

    bool flag(std::string_view name)
    {
        return player.game().module<ads::AdRecord>().load().flag(contract.network, name);
    }

    void report(AdEvent event) { sdk.report(contract.network, event); }

    std::size_t rewardsFor(const std::vector<AdEvent>& events)
    {
        // Each event comes twice in a row. AdMob's rewardEarned then counts 2, while AppLovin's
        // hidden, hidden, playbackEnded, playbackEnded counts 1.
        for (const AdEvent event : events) {
            report(event);
            report(event);
        }
        return std::ranges::count(player.takeEventNames("analytics"), "Reward Video Viewed");
    }

    const Contract& contract = contracts[GetParam()];
    // Declared before the player, which is given its address, so that it is destroyed after the
    // player.
    ScriptedAdSdk sdk;
    Player player;
};

TEST_P(Adapter, StartsItsNetworkWithTheConsentThatItFirstRead)
{
    adapter().initialize();
    EXPECT_EQ(sdk.takeCalls(), contract.onStart);
    // Only ironSource counts as initialized without waiting for the SDK's event.
    EXPECT_EQ(flag("isInitialized"), contract.network == "ironsource");

    // Consent is withdrawn after the start, yet the expected calls still say hasUserConsent=true:
    // the adapter must keep the answer it read at first.
    player.game().records.update([](GameData& saved) { saved.settings.adTrackingConsent = false; });
    report(AdEvent::initialized);
    EXPECT_TRUE(flag("isInitialized"));
    player.game().variables.noAdsGlobal = true;
    player.wait(contract.delay - 1ms);
    EXPECT_EQ(sdk.takeCalls(), contract.onInitialized);
    player.wait(1ms);
    EXPECT_EQ(sdk.takeCalls(), contract.afterDelay);

    // With noAdsGlobal still set, a second initialized event may reload videos but no
    // interstitials. An empty list passes as well.
    report(AdEvent::initialized);
    player.wait(contract.delay);
    EXPECT_THAT(sdk.takeCalls(), testing::Each(Not(testing::HasSubstr("interstitial"))))
        << "an ad break was running";
}

TEST_P(Adapter, HandsOverARewardOnItsOwnEventsAlone)
{
    std::vector others{AdEvent::shown,  AdEvent::playbackBegan, AdEvent::playbackEnded,
                       AdEvent::hidden, AdEvent::closed,        AdEvent::completed,
                       AdEvent::failed, AdEvent::rewardEarned};
    for (const AdEvent event : contract.rewardedOn)
        std::erase(others, event);
    adapter().initialize();

    // The same events must earn nothing while the ad between levels plays, and count only once a
    // reward video has been asked for.
    adapter().playAd(AdKind::levelCompleted);
    EXPECT_EQ(rewardsFor(contract.rewardedOn), 0U);
    adapter().playAd(AdKind::rewardVideo);
    EXPECT_EQ(rewardsFor(others), 0U);
    EXPECT_EQ(rewardsFor(contract.rewardedOn), contract.rewards);
}

TEST_P(Adapter, PlaysTheSponsorsAdAndOpensTheFunPack)
{
    adapter().initialize();
    const auto kinds = {AdKind::levelCompleted, AdKind::rewardVideo, AdKind::funPack};
    // Marks every kind of ad as ready, so that the loop below can tell the one flag that is
    // cleared from the two that must stay.
    for (const AdKind kind : kinds)
        player.game().module<ads::AdRecord>().setFlag(contract.network, nameOf(kind), true);
    sdk.takeCalls();

    adapter().playAd(AdKind::funPack);
    EXPECT_EQ(sdk.takeCalls(), Calls{"show " + contract.network + " " + contract.showsForFunPack});
    report(AdEvent::shown);
    for (const AdKind kind : kinds)
        EXPECT_EQ(flag(nameOf(kind)), nameOf(kind) != contract.funPackClears) << nameOf(kind);

    report(contract.rewardedOn.back());
    player.wait(100ms);
    EXPECT_EQ(player.scene(), SceneName::gameScene);
    EXPECT_EQ(player.game().variables.puzzle().kind, PuzzleKind::sponsored);
}

// Names each test after its network. GoogleTest needs these names to be unique and free of
// punctuation.
INSTANTIATE_TEST_SUITE_P(Every, Adapter, testing::Range(std::size_t{0}, std::size(contracts)),
                         [](const auto& test) { return contracts[test.param].network; });

} // namespace
} // namespace roamly::play
