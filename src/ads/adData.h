// The ad record: whose turn it is, which networks the server allows, and who has an ad ready.
#pragma once

#include "ads/adKind.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace roamly::ads {

/// The provider key of the house ads.
inline constexpr std::string_view ours = "ours";
inline constexpr std::string_view isInitialized = "isInitialized";

/// Provider keys, whose turn comes from the front. A key may repeat, or name no provider.
using Turns = std::vector<std::string>;
/// Switches by name; one that is missing is off.
using Flags = std::map<std::string, bool, std::less<>>;
/// By provider key: `isInitialized`, and a ready flag named after each kind of ad.
using ProviderRecords = std::map<std::string, Flags, std::less<>>;

bool isOn(const Flags& flags, std::string_view name);

/// What the maker's server decides.
struct AdOrder {
    Turns interstitialOrder;
    /// For reward videos and the sponsor's ad alike.
    Turns rewardOrder;
    /// The networks that are switched on.
    Flags adProviders;

    friend bool operator==(const AdOrder&, const AdOrder&) = default;
};

struct AdData {
    AdOrder order;
    /// Calls of the updater since the server's order was merged.
    int updateCount = 0;
    ProviderRecords providers;
    /// The JSON text of a value that is copied from the server's order.
    std::optional<std::string> hideGlimmer;

    bool flag(std::string_view provider, std::string_view name) const;
    bool isReady(std::string_view provider, AdKind kind) const;

    /// Finds the first provider with an ad ready, and moves that entry to the end of its order.
    std::optional<std::string> takeTurn(AdKind kind);
    /// Counts a call of the updater, and tells whether it may start networks: one in ten may.
    bool countUpdate();

    friend bool operator==(const AdData&, const AdData&) = default;
};

/// Every provider there is, and only the house ads ready.
ProviderRecords defaultProviders();
/// The record that a run starts with: the store's own orders, and no network switched on.
AdData defaultAdData(state::Store store);

} // namespace roamly::ads
