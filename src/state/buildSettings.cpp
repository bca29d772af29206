/*
 * Answers what depends on the store a build is for, and builds server addresses. The stores table
 * gives names and ad networks; the ids and keys are chosen by comparing stores, with a fallback
 * for those not singled out.
 */
#include "state/buildSettings.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace roamly::state {
namespace {

struct StoreFacts {
    Store store;
    std::string_view name;
    std::array<std::string_view, 5> adNetworks;
};

constexpr std::array<StoreFacts, 4> stores{{
    {Store::none, "none", {}},
    {Store::apple, "apple", {"admob", "applovin", "chartboost", "ironsource", "unity"}},
    {Store::google, "google", {"admob", "applovin", "chartboost", "unity"}},
    {Store::amazon, "amazon", {"applovinMax", "chartboost", "vungle"}},
}};

const StoreFacts& factsOf(Store store)
{
    // The result is dereferenced unchecked, so every Store value needs a row in the table.
    return *std::ranges::find(stores, store, &StoreFacts::store);
}

} // namespace

std::string_view nameOf(Store store)
{
    return factsOf(store).name;
}

std::optional<Store> storeNamed(std::string_view name)
{
    const auto* found = std::ranges::find(stores, name, &StoreFacts::name);
    return found == stores.end() ? std::nullopt : std::optional(found->store);
}

bool carriesAdNetwork(Store store, std::string_view network)
{
    // Shorter network lists are padded with empty names, which an empty query would otherwise
    // match.
    return !network.empty() && std::ranges::count(factsOf(store).adNetworks, network) > 0;
}

const std::string& SiblingApp::idIn(Store store) const
{
    if (store == Store::apple)
        return apple;
    // Store::none gets the Google id too.
    return store == Store::amazon ? amazon : google;
}

std::string BuildSettings::serverUrl(std::string_view path) const
{
    // Nothing is put between host and path, so the path must bring its own slash.
    return serverHost.empty() ? std::string() : fmt::format("https://{}{}", serverHost, path);
}

const std::string& BuildSettings::analyticsApiKey() const
{
    if (store == Store::apple)
        return analyticsKeys.apple;
    return store == Store::google ? analyticsKeys.google : analyticsKeys.otherStores;
}

const std::string& BuildSettings::appId() const
{
    return store == Store::apple ? appleAppId : packageName;
}

} // namespace roamly::state
