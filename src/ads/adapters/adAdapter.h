// An adapter speaks to one network's SDK in the game's kinds of ad, keeps the network's flags in
// the ad record, and hands over the rewards of watched videos. It never decides who plays.
#pragma once

#include "ads/adapters/adAccount.h"

#include <map>

namespace roamly::ads {

class AdRecord;

class AdAdapter {
public:
    AdAdapter(Game& game, const Network& network);
    AdAdapter(const AdAdapter&) = delete;
    AdAdapter& operator=(const AdAdapter&) = delete;

    void initialize();
    void loadAd(AdKind kind);
    bool isLoaded(AdKind kind) const;
    /// Copies `isLoaded` into the ad record.
    void refreshReadyFlag(AdKind kind);
    /// Does not ask whether an ad is ready. The SDK's events do the rest.
    void playAd(AdKind kind);

private:
    void follow(platform::AdEvent event);
    void noteInitialized();
    void makeFirstRequests();
    void request(AdKind kind, bool withConsent);
    void noteShown();
    void handOverReward();
    void setReady(AdKind kind, bool isReady);
    void traceReference() const;

    Game& game_;
    platform::AdSdk& sdk_;
    AdRecord& record_;
    const Network& network_;
    AdAccount account_;
    /// Whether the orders listed the network when it was loaded.
    bool isInInterstitialOrder_;
    bool isInRewardOrder_;
    /// The kind of the last ad played, which is what the SDK's events are about.
    AdKind adPlayRefNumber_ = AdKind::levelCompleted;
};

/// The adapters that have been loaded, `game.module<AdAdapters>()`. Each lasts for the run.
class AdAdapters {
public:
    explicit AdAdapters(Game& game) : game_(game) {}

    AdAdapter& load(const Network& network);
    /// Null until it has been loaded.
    AdAdapter* find(std::string_view key);

private:
    Game& game_;
    std::map<std::string_view, AdAdapter> adapters_;
};

} // namespace roamly::ads
