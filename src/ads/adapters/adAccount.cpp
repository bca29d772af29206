/*
 * Builds the settings and ad slots that an adapter passes to one network's SDK. The network's
 * description says how its ads are addressed and where each start setting comes from, while ids
 * and keys are looked up in the build's credentials. Both the slot and the unit id are derived
 * from the ad's format, so the two agree.
 */
#include "ads/adapters/adAccount.h"

#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::ads {

using platform::AdFormat;
using platform::AdSettings;

AdAccount::AdAccount(const Game& game, const Network& network)
    : game_(game), network_(network), hasConsent_(game.records.load().settings.adTrackingConsent)
{
}

AdSettings AdAccount::startSettings() const
{
    AdSettings settings;
    for (const Setting& setting : network_.startSettings)
        settings.emplace(setting.name, valueOf(setting));
    return settings;
}

AdSettings AdAccount::consentSettings() const
{
    return {{"hasUserConsent", switchText(hasConsent_)}};
}

AdSettings AdAccount::requestSettings(AdKind kind, bool withConsent) const
{
    AdSettings settings = withConsent ? consentSettings() : AdSettings{};
    // Networks addressed by placement or location name the ad in its slot instead, so they get no
    // id here.
    if (network_.addressing == Addressing::byAdUnit) {
        settings["adUnitId"] = unitIdOf(kind);
    } else if (network_.addressing == Addressing::bySystemAdUnit) {
        const bool isApple = game_.variables.appStoreGlobal == state::Store::apple;
        settings[isApple ? "iOSUnitId" : "androidUnitId"] = unitIdOf(kind);
    }
    return settings;
}

platform::AdSlot AdAccount::slotFor(AdKind kind) const
{
    const AdFormat format = formatOf(kind);
    if (network_.addressing == Addressing::byPlacement)
        return {format, unitIdOf(kind)};
    // Sponsored and rewarded videos share the second location.
    if (network_.addressing == Addressing::byLocation)
        return {format, format == AdFormat::interstitial ? "Level Complete" : "IAP Store"};
    return {format};
}

std::string AdAccount::credential(std::string_view name) const
{
    const auto& credentials = game_.build.adCredentials;
    const std::string_view store = nameOf(game_.variables.appStoreGlobal);
    auto found = credentials.find(fmt::format("{}.{}.{}", network_.key, store, name));
    if (found == credentials.end())
        found = credentials.find(fmt::format("{}.{}", network_.key, name));
    // A credential that is missing under both names gives empty text and no error, and goes into
    // the arguments like that.
    return found == credentials.end() ? std::string() : found->second;
}

std::string AdAccount::valueOf(const Setting& setting) const
{
    switch (setting.source) {
    case Setting::Source::credential:
        return credential(setting.name);
    case Setting::Source::consent:
        return switchText(hasConsent_);
    case Setting::Source::consentRegion:
        return switchText(game_.variables.gdprCountryGlobal);
    case Setting::Source::literal:
        // A literal is the one source that leaves the switch, to be returned below.
        break;
    }
    return std::string(setting.literal);
}

AdFormat AdAccount::formatOf(AdKind kind) const
{
    if (kind == AdKind::levelCompleted)
        return AdFormat::interstitial;
    // On a network without a slot for it, the sponsor's ad is an ordinary rewarded video.
    const bool isSponsored = kind == AdKind::funPack && network_.hasFunPackSlot;
    return isSponsored ? AdFormat::sponsoredVideo : AdFormat::rewardedVideo;
}

std::string AdAccount::unitIdOf(AdKind kind) const
{
    constexpr std::array names{"interstitial", "rewardVideo", "funPack"};
    // The index is the format and not the kind, so a `funPack` ad on a network without that slot
    // uses the `rewardVideo` id. The names must therefore stand in the order of the `AdFormat`
    // values, counted from 0.
    return credential(names[static_cast<std::size_t>(formatOf(kind))]);
}

} // namespace roamly::ads
