/*
 * Describes eight ad networks as data, one table entry each, so that the same adapter code can
 * serve them all. An entry states where its network departs from the defaults in networks.h, and a
 * field left out keeps its default. networks() hands out the table as a read-only view, and
 * kinds() derives from one flag the kinds of ad that a network keeps apart.
 */
#include "ads/adapters/networks.h"

namespace roamly::ads {
namespace {

using platform::AdEvent;
using enum Setting::Source;

// Values are text, booleans and numbers included. A setting written with a name alone, such as
// appId, takes its value from the build's credentials instead.
constexpr Setting testModeOff{"testMode", literal, "false"};

// Fields must stand in the order of their declaration in Network, or the initialisers do not
// compile. A list given here replaces the default list instead of adding to it: chartboost rewards
// on closed, and no longer on rewardEarned. Taking out an entry without lowering the 8 leaves a
// blank network at the end. The vectors are filled at program start, so globals of other source
// files must not read the table while they are being initialised.
const std::array<Network, 8> table{{
    {
        .key = "adcolony",
        .name = "AdColony",
        .addressing = Addressing::byPlacement,
        .hasFunPackSlot = true,
        .startSettings = {{"appId"},
                          {"interstitial"},
                          {"rewardVideo"},
                          {"funPack"},
                          {"orientation", literal, "portrait"},
                          {"gdprApplies", consentRegion},
                          {"gdprConsent", consent}},
        .funPackClears = AdKind::funPack,
    },
    {
        .key = "admob",
        .name = "Admob",
        .addressing = Addressing::byAdUnit,
        .startSettings = {testModeOff, {"videoAdVolume", literal, "0.2"}},
        .isStartThrottled = false,
        .announcement = "******** Admob initialized.",
        .firstRequests = {{.delay = 0ms, .withConsent = true}, {.delay = 3000ms}},
        .requestsCarryConsent = true,
        .loadsOnlyWhenListed = true,
    },
    {
        .key = "applovin",
        .name = "Applovin",
        .startSettings = {{"sdkKey"}, testModeOff},
        .takesConsentWhenReady = true,
        .firstRequests = {{.delay = 3000ms}},
        .shownOn = {AdEvent::shown, AdEvent::playbackBegan},
        .rewardedOn = {AdEvent::hidden, AdEvent::playbackEnded},
        .rewardsOnce = true,
    },
    {
        .key = "applovinMax",
        .name = "ApplovinMax",
        .addressing = Addressing::bySystemAdUnit,
        .startSettings = {testModeOff},
        .announcement = "**********ApplovinMax initialized.",
        .takesConsentWhenReady = true,
        .firstRequests = {{.delay = 3000ms}},
        .shownOn = {AdEvent::shown, AdEvent::playbackBegan},
    },
    {
        .key = "chartboost",
        .name = "Chartboost",
        .addressing = Addressing::byLocation,
        .startSettings = {{"appId"}, {"appSignature"}, {"autoCacheAds", literal, "true"}},
        .runsOnAppleSystem9 = false,
        .firstRequests = {{.delay = 3000ms}},
        .rewardedOn = {AdEvent::closed},
    },
    {
        .key = "ironsource",
        .name = "ironsource",
        .startSettings = {{"appKey"},
                          {"debugLog", literal, "false"},
                          {"hasUserConsent", consent},
                          {"autoLoad", literal, "true"}},
        .runsOnAppleSystem9 = false,
        .needsTrackingStatus = true,
        .isReadyAtOnce = true,
        .announcement = "******** ironsource initialized.",
        .loadsVideosItself = true,
        .funPackClears = AdKind::levelCompleted,
    },
    {
        .key = "unity",
        .name = "Unity",
        .addressing = Addressing::byPlacement,
        .hasFunPackSlot = true,
        .startSettings = {{"gameId"}},
        .runsOnAppleSystem9 = false,
        .announcement = "******** Unity initialized.",
        .takesConsentWhenReady = true,
        .firstRequests = {{.delay = 2000ms}},
        .funPackClears = AdKind::funPack,
        .rewardedOn = {AdEvent::completed},
    },
    {
        .key = "vungle",
        .name = "Vungle",
        .addressing = Addressing::byPlacement,
        .startSettings = {{"appId"}},
        .announcement = "******** Vungle initialized.",
        .takesConsentWhenReady = true,
        .firstRequests = {{.delay = 1000ms}},
        .rewardedOn = {AdEvent::completed},
        .rewardsOnce = true,
    },
}};

} // namespace

// With the present table, adcolony and unity yield three kinds and the other six yield two.
std::vector<AdKind> Network::kinds() const
{
    if (hasFunPackSlot)
        return {AdKind::levelCompleted, AdKind::rewardVideo, AdKind::funPack};
    return {AdKind::levelCompleted, AdKind::rewardVideo};
}

std::span<const Network> networks()
{
    // The table lasts for the run, so an adapter may hold a reference to its entry.
    return table;
}

} // namespace roamly::ads
