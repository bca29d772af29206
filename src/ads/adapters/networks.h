// What sets each ad network apart. Its adapter (adAdapter.h) does the rest.
#pragma once

#include "ads/adKind.h"
#include "platform/adSdk.h"

#include <span>
#include <vector>

namespace roamly::ads {

/// One option that is passed to an SDK, and where its value comes from.
struct Setting {
    enum class Source {
        literal,
        /// The build's ad credential of the setting's name.
        credential,
        /// The player's consent to ad tracking.
        consent,
        consentRegion,
    };

    std::string_view name;
    Source source = Source::credential;
    std::string_view literal;
};

/// How a network is told which of its ads is meant.
enum class Addressing {
    byFormat,
    /// Every call carries the credential "interstitial", "rewardVideo" or "funPack".
    byPlacement,
    /// Every call carries the name of a place in the game.
    byLocation,
    /// A request carries the credential as "adUnitId".
    byAdUnit,
    /// A request carries the credential as "iOSUnitId" or "androidUnitId".
    bySystemAdUnit,
};

/// Ads that are asked for once a network has reported that it is ready.
struct FirstRequests {
    Milliseconds delay;
    bool withConsent = false;
};

struct Network {
    std::string_view key;
    std::string_view name;
    Addressing addressing = Addressing::byFormat;
    /// Otherwise its reward video serves as the sponsor's ad.
    bool hasFunPackSlot = false;

    std::vector<Setting> startSettings;
    bool isStartThrottled = true;
    bool runsOnAppleSystem9 = true;
    /// Its mediation is told the device's tracking status before the start.
    bool needsTrackingStatus = false;
    /// Counts as initialised without waiting for the SDK to say so.
    bool isReadyAtOnce = false;

    /// Printed when it is initialised.
    std::string_view announcement;
    bool takesConsentWhenReady = false;
    std::vector<FirstRequests> firstRequests;

    bool requestsCarryConsent = false;
    /// The updater's requests are dropped for a kind whose order does not list the network.
    bool loadsOnlyWhenListed = false;
    /// It is never asked for a reward video, and its own events set its ready flags.
    bool loadsVideosItself = false;

    std::vector<platform::AdEvent> shownOn{platform::AdEvent::shown};
    /// The ready flag that showing the sponsor's ad clears.
    AdKind funPackClears = AdKind::rewardVideo;
    std::vector<platform::AdEvent> rewardedOn{platform::AdEvent::rewardEarned};
    /// One ad hands over one reward, however many of those events follow it.
    bool rewardsOnce = false;

    /// The kinds of ad that it keeps apart.
    std::vector<AdKind> kinds() const;
};

/// In the order in which the updater attends to them.
std::span<const Network> networks();

} // namespace roamly::ads
