// The ad networks' SDKs behind one door. Each call names its network by the provider key
// ("admob"), and a port forwards it to that network's own library.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace roamly::platform {

enum class AdFormat { interstitial, rewardedVideo, sponsoredVideo };

/// Where a network keeps ads of one format.
struct AdSlot {
    AdFormat format = AdFormat::interstitial;
    /// The network's placement, zone, location or ad unit; empty when the format says it all.
    std::string id;
};

/// Options by name, with "true" and "false" for switches. They hold secrets: never log them.
using AdSettings = std::map<std::string, std::string>;

/// Every network reports some of these, and none reports all.
enum class AdEvent {
    initialized,
    interstitialLoaded,
    rewardedVideoAvailable,
    shown,
    playbackBegan,
    playbackEnded,
    hidden,
    closed,
    completed,
    rewardEarned,
    failed,
};

class AdSdk {
public:
    /// Called on the game's thread, perhaps before `start` has returned.
    using Listener = std::function<void(AdEvent)>;

    virtual ~AdSdk() = default;

    /// Starting a network again replaces its listener.
    virtual void start(std::string_view network, const AdSettings& settings, Listener listener) = 0;
    /// Passes privacy settings, before the start or after it.
    virtual void configure(std::string_view network, const AdSettings& settings) = 0;
    virtual void load(std::string_view network, const AdSlot& slot, const AdSettings& settings) = 0;
    virtual bool isLoaded(std::string_view network, const AdSlot& slot) const = 0;
    /// The ad covers the game in a view of its own, while the game runs on.
    virtual void show(std::string_view network, const AdSlot& slot) = 0;

    /// Whether the device's tracking-transparency status is "authorized".
    virtual bool isTrackingAuthorized() const = 0;
};

} // namespace roamly::platform
