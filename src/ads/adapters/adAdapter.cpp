/*
 * Drives one network's SDK and turns its events into ready flags, first requests and rewards.
 * `initialize` registers `follow`, which takes the events from then on. The kind of the ad last
 * played is kept in one field, and shown and reward events are judged by it. Ready flags go
 * straight to the shared record, where the updater and the choice of provider read them.
 */
#include "ads/adapters/adAdapter.h"

#include "ads/adAvailabilityModule.h"
#include "ui/game.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::ads {
namespace {

using platform::AdEvent;

constexpr std::string_view rowOfStars = "****************************************";

template <class List, class Value>
bool contains(const List& list, const Value& value)
{
    return std::ranges::find(list, value) != list.end();
}

} // namespace

// Whether the network is listed is read from the record once, here, so an order that arrives later
// does not change these two flags. `record_` has to be set before they are.
AdAdapter::AdAdapter(Game& game, const Network& network)
    : game_(game), sdk_(game.platform.adSdk), record_(game.module<AdRecord>()), network_(network),
      account_(game, network),
      isInInterstitialOrder_(contains(record_.load().order.interstitialOrder, network.key)),
      isInRewardOrder_(contains(record_.load().order.rewardOrder, network.key))
{
}

void AdAdapter::initialize()
{
    game_.trace(fmt::format("Beginning {} initialization.", network_.name));
    // The tracking status goes in before `start`, so that the SDK already has it when it starts.
    if (network_.needsTrackingStatus && game_.variables.appStoreGlobal == state::Store::apple)
        sdk_.configure(network_.key, {{"facebookAdvertiserTrackingEnabled",
                                       switchText(sdk_.isTrackingAuthorized())}});
    sdk_.start(network_.key, account_.startSettings(),
               game_.stage().overlay().guard([this](AdEvent event) { follow(event); }));
    // Such a network counts as started without waiting for an event. Only the flag is set here,
    // and the updater's round can then request its ads.
    if (network_.isReadyAtOnce)
        noteInitialized();
}

void AdAdapter::loadAd(AdKind kind)
{
    // The sponsor's ad has no order of its own and goes by the reward order.
    const bool isListed =
        kind == AdKind::levelCompleted ? isInInterstitialOrder_ : isInRewardOrder_;
    game_.trace(fmt::format("Trying to load a {} ad in {}.", nameOf(kind), network_.name));
    if (isListed || !network_.loadsOnlyWhenListed)
        request(kind, network_.requestsCarryConsent);
}

bool AdAdapter::isLoaded(AdKind kind) const
{
    return sdk_.isLoaded(network_.key, account_.slotFor(kind));
}

void AdAdapter::refreshReadyFlag(AdKind kind)
{
    // The SDK's present answer replaces the flag in either direction, so an ad that is no longer
    // loaded loses its flag too.
    setReady(kind, isLoaded(kind));
}

void AdAdapter::playAd(AdKind kind)
{
    // Set before `show`, because the events of this ad are judged by it and may arrive while the
    // call is still running.
    adPlayRefNumber_ = kind;
    game_.trace(fmt::format("Trying to play a {} ad in {}.", nameOf(kind), network_.key));
    traceReference();
    sdk_.show(network_.key, account_.slotFor(kind));
}

void AdAdapter::follow(AdEvent event)
{
    if (event == AdEvent::initialized) {
        noteInitialized();
        // Consent has to be passed on before the first requests go out.
        if (network_.takesConsentWhenReady)
            sdk_.configure(network_.key, account_.consentSettings());
        makeFirstRequests();
    } else if (contains(network_.shownOn, event)) {
        // This branch is tested first, so an event in both lists would count as shown and hand
        // over no reward.
        noteShown();
    } else if (contains(network_.rewardedOn, event)) {
        handOverReward();
    } else if (network_.loadsVideosItself && event == AdEvent::interstitialLoaded) {
        // These networks fetch ads unasked, so the event is what tells that one is there.
        setReady(AdKind::levelCompleted, true);
    } else if (network_.loadsVideosItself && event == AdEvent::rewardedVideoAvailable) {
        setReady(AdKind::rewardVideo, true);
    }
}

void AdAdapter::noteInitialized()
{
    record_.setFlag(network_.key, isInitialized, true);
    if (!network_.announcement.empty())
        game_.print(network_.announcement);
}

void AdAdapter::makeFirstRequests()
{
    // Read once and copied into each round, so a delayed round still goes by the value of this
    // moment. It stops interstitials only.
    const bool isAdBreak = game_.variables.noAdsGlobal;
    for (const FirstRequests& round : network_.firstRequests) {
        const auto requestAll = [this, isAdBreak, withConsent = round.withConsent] {
            if (!isAdBreak)
                request(AdKind::levelCompleted, withConsent);
            if (network_.hasFunPackSlot)
                request(AdKind::funPack, withConsent);
            request(AdKind::rewardVideo, withConsent);
        };
        // A round without delay is requested before this method returns; the others wait on the
        // overlay's timer.
        if (round.delay == 0ms)
            requestAll();
        else
            game_.stage().overlay().after(round.delay, requestAll);
    }
}

void AdAdapter::request(AdKind kind, bool withConsent)
{
    sdk_.load(network_.key, account_.slotFor(kind), account_.requestSettings(kind, withConsent));
}

void AdAdapter::noteShown()
{
    traceReference();
    // A provider without a `funPack` flag is judged by another one, so after the sponsor's ad the
    // network's description says which flag to clear. Left set, it would offer the same ad again.
    setReady(adPlayRefNumber_ == AdKind::funPack ? network_.funPackClears : adPlayRefNumber_,
             false);
}

void AdAdapter::handOverReward()
{
    game_.trace("Reward Video viewed to completion.");
    // Here `levelCompleted` means that no reward is owed: the ad was an interstitial, or its
    // reward has been handed over.
    if (adPlayRefNumber_ == AdKind::levelCompleted)
        return;

    // Must be read before the next step can overwrite the kind.
    const bool isForHint = adPlayRefNumber_ == AdKind::rewardVideo;
    // For a hint the field goes from `rewardVideo` to `levelCompleted`, so a second reward event
    // for the same ad returns above and pays nothing.
    if (network_.rewardsOnce)
        adPlayRefNumber_ = AdKind::levelCompleted;
    game_.trace(rowOfStars);
    game_.trace(fmt::format("{} triggered {}.rewardAdCompleted()", network_.name,
                            isForHint ? "rewardVideoModule" : "funPackCompletedModule"));
    game_.trace(rowOfStars);
    carryOut(game_, isForHint ? NextAction::rewardVideo : NextAction::funPack);
}

void AdAdapter::setReady(AdKind kind, bool isReady)
{
    record_.setFlag(network_.key, nameOf(kind), isReady);
}

void AdAdapter::traceReference() const
{
    game_.trace(
        fmt::format("The adPlayRefNumber for this ad is: {}", static_cast<int>(adPlayRefNumber_)));
}

AdAdapter& AdAdapters::load(const Network& network)
{
    // An existing adapter is returned untouched, which keeps its play state. Its address must stay
    // the same as well, because the SDK's callback and the delayed requests hold `this`.
    return adapters_.try_emplace(network.key, game_, network).first->second;
}

AdAdapter* AdAdapters::find(std::string_view key)
{
    const auto found = adapters_.find(key);
    return found == adapters_.end() ? nullptr : &found->second;
}

} // namespace roamly::ads
