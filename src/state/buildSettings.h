// What is fixed when the game is built: its version, its counts and the maker's accounts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace roamly::state {

inline constexpr std::string_view applicationName = "Quonder Roamly";
inline constexpr int currentVersionGlobal = 1193;
inline constexpr std::string_view currentVersionDisplayGlobal = "1.19.3";

inline constexpr int regularPuzzleCount = 6644;
inline constexpr int bonusPuzzleCount = 160;
inline constexpr int inflightPuzzleCount = 180;
/// Built-in stand-ins for a failed download: this many Dailies, and as many Fun Packs.
inline constexpr int backupPuzzleCount = 172;

inline constexpr int startingHints = 20;
inline constexpr int milesForFreeHint = 7500;
inline constexpr int coinsForFreeHint = 43;

enum class Store { none, apple, google, amazon };

std::string_view nameOf(Store store);
std::optional<Store> storeNamed(std::string_view name);

/// Whether a store's build may use an ad network, given by its key in the ad order ("admob").
bool carriesAdNetwork(Store store, std::string_view network);

/// What is typed on the restore keypad to start a support function.
struct AccessCodes {
    std::string rebuild;
    std::string mail;
    std::string uncheckedMail;
};

struct AnalyticsKeys {
    std::string apple;
    std::string google;
    std::string otherStores;
    std::string attributionDeveloperKey;
};

/// How the stores and the devices know one of the maker's other games.
struct SiblingApp {
    std::string apple;
    std::string urlScheme;
    std::string google;
    std::string amazon;

    const std::string& idIn(Store store) const;
};

/// Each setting is a CMake cache variable: see cmake/BuildSettings.cmake.
struct BuildSettings {
    Store store = Store::none;
    /// HOST[:PORT] of the maker's server; empty when there is none.
    std::string serverHost;
    std::string supportAddress;
    /// The game's own web page, shown where there is no store to show it.
    std::string webAddress;
    std::string merchandiseAddress;
    std::string appleAppId;
    std::string packageName;
    /// By the game's short key, such as "qngl".
    std::map<std::string, SiblingApp> siblingApps;
    AccessCodes accessCodes;
    AnalyticsKeys analyticsKeys;
    /// The ad networks' ids and secrets, under names such as "unity.gameId", or
    /// "unity.google.gameId" where one store's differs. Never logged.
    std::map<std::string, std::string> adCredentials;

    /// The address of a path ("/dailypuzzles/...") on the server; empty without a server.
    std::string serverUrl(std::string_view path) const;
    const std::string& analyticsApiKey() const;
    /// The game's identifier in this build's store.
    const std::string& appId() const;
};

BuildSettings defaultBuildSettings();

} // namespace roamly::state
