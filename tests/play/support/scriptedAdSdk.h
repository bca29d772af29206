// Ad networks that do only what a test tells them to, and note what the game asks of them.
#pragma once

#include "platform/adSdk.h"

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace roamly::play {

class ScriptedAdSdk final : public platform::AdSdk {
public:
    using AdFormat = platform::AdFormat;
    using AdSettings = platform::AdSettings;
    using AdSlot = platform::AdSlot;
    using Calls = std::vector<std::string>;

    /// From now on the network says that it has an ad of this format.
    void stock(const std::string& network, AdFormat format) { stock_.emplace(network, format); }
    void report(const std::string& network, platform::AdEvent event)
    {
        listeners_.at(network)(event);
    }
    /// Lines such as "load admob interstitial adUnitId=a1", since the last call.
    Calls takeCalls() { return std::exchange(calls_, {}); }

    void start(std::string_view network, const AdSettings& settings, Listener listener) override
    {
        note("start", network, describe(settings));
        listeners_[std::string(network)] = std::move(listener);
    }
    void configure(std::string_view network, const AdSettings& settings) override
    {
        note("configure", network, describe(settings));
    }
    void load(std::string_view network, const AdSlot& slot, const AdSettings& settings) override
    {
        note("load", network, describe(slot) + describe(settings));
    }
    bool isLoaded(std::string_view network, const AdSlot& slot) const override
    {
        return stock_.contains({std::string(network), slot.format});
    }
    void show(std::string_view network, const AdSlot& slot) override
    {
        note("show", network, describe(slot));
    }
    bool isTrackingAuthorized() const override { return true; }

private:
    static std::string describe(const AdSlot& slot)
    {
        constexpr std::array formats{" interstitial", " video", " sponsored"};
        return formats[static_cast<std::size_t>(slot.format)] +
               (slot.id.empty() ? "" : " @" + slot.id);
    }

    static std::string describe(const AdSettings& settings)
    {
        std::string text;
        for (const auto& [name, value] : settings)
            text += " " + name + "=" + value;
        return text;
    }

    void note(const std::string& verb, std::string_view network, const std::string& details)
    {
        calls_.push_back(verb + " " + std::string(network) + details);
    }

    std::set<std::pair<std::string, AdFormat>> stock_;
    std::map<std::string, Listener> listeners_;
    Calls calls_;
};

} // namespace roamly::play
