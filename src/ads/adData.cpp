/*
 * Picks which provider shows the next ad, and supplies the record's starting values. A turn walks
 * one of the two orders from the front, checks each key against that provider's ready flag and
 * moves the chosen entry to the back. A missing flag or provider reads as off, so a key that names
 * no provider is passed over.
 */
#include "ads/adData.h"

#include <algorithm>

namespace roamly::ads {
namespace {

constexpr int callsBetweenStarts = 10;

AdOrder defaultOrder(state::Store store)
{
    if (store == state::Store::google)
        return {{"admob", "unity", "applovin", "ours", "admob", "adcolony", "facebook", "ours"},
                {"adcolony", "unity", "applovin"}};
    if (store == state::Store::amazon)
        return {{"adcolony", "applovinMax", "ours", "adcolony", "ours", "applovinMax", "facebook",
                 "ours"},
                {"adcolony", "applovinMax"}};
    return {
        {"admob", "ours", "admob", "unity", "chartboost", "facebook", "admob", "vungle", "ours"},
        {"admob", "unity", "admob", "vungle", "chartboost"}};
}

/// A provider without a flag for the sponsor's ad shows another of its ads instead.
std::string_view readyFlag(std::string_view provider, const Flags& flags, AdKind kind)
{
    // For example, unity starts with a `funPack` flag and is judged by it, while admob starts
    // without one and is judged by `rewardVideo`.
    if (kind != AdKind::funPack || flags.contains(nameOf(kind)))
        return nameOf(kind);
    if (provider == "pollfish")
        return "isLoaded";
    return nameOf(provider == ours ? AdKind::levelCompleted : AdKind::rewardVideo);
}

} // namespace

bool isOn(const Flags& flags, std::string_view name)
{
    const auto found = flags.find(name);
    return found != flags.end() && found->second;
}

bool AdData::flag(std::string_view provider, std::string_view name) const
{
    const auto found = providers.find(provider);
    return found != providers.end() && isOn(found->second, name);
}

bool AdData::isReady(std::string_view provider, AdKind kind) const
{
    const auto found = providers.find(provider);
    return found != providers.end() &&
           isOn(found->second, readyFlag(provider, found->second, kind));
}

std::optional<std::string> AdData::takeTurn(AdKind kind)
{
    Turns& turns = kind == AdKind::levelCompleted ? order.interstitialOrder : order.rewardOrder;
    const auto chosen =
        std::ranges::find_if(turns, [&](const std::string& key) { return isReady(key, kind); });
    if (chosen == turns.end())
        return std::nullopt;
    // With a, b, c, d and b chosen, the order becomes a, c, d, b: entries that were passed over
    // stay in front and are tried first next time.
    std::rotate(chosen, chosen + 1, turns.end());
    return turns.back();
}

bool AdData::countUpdate()
{
    // From 0, the first call gives 1 and returns true, the next nine give 2 to 10 and return
    // false, and the eleventh wraps round to 1.
    updateCount = updateCount >= callsBetweenStarts ? 1 : updateCount + 1;
    return updateCount == 1;
}

// `parseAdData` reads back only the providers listed here, so a key left out would lose its flags
// at the next load from the file.
ProviderRecords defaultProviders()
{
    const Flags network{
        {"isInitialized", false}, {"levelCompleted", false}, {"rewardVideo", false}};

    ProviderRecords providers;
    for (const char* key : {"adcolony", "admob", "applovin", "applovinMax", "chartboost",
                            "facebook", "ironsource", "unity", "vungle"})
        providers[key] = network;
    // Even while false this entry counts, because its presence makes `readyFlag` look at it
    // instead of `rewardVideo`.
    providers["adcolony"]["funPack"] = false;
    providers["unity"]["funPack"] = false;
    providers["vungle"]["default"] = false;
    providers["pollfish"] = {{"isInitialized", false}, {"isLoaded", false}};
    // With no `rewardVideo` flag, the house ads take turns for interstitials and the sponsor's ad
    // but are passed over for reward videos.
    providers["ours"] = {{"levelCompleted", true}};
    return providers;
}

AdData defaultAdData(state::Store store)
{
    return {.order = defaultOrder(store), .providers = defaultProviders()};
}

} // namespace roamly::ads
