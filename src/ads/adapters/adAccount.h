// The maker's account with one network, and the player's standing with it: everything that goes
// into the arguments of an SDK call.
#pragma once

#include "ads/adapters/networks.h"

namespace roamly::ads {

class AdAccount {
public:
    /// Reads the player's consent, which then holds for the rest of the run.
    AdAccount(const Game& game, const Network& network);

    platform::AdSettings startSettings() const;
    platform::AdSettings consentSettings() const;
    platform::AdSettings requestSettings(AdKind kind, bool withConsent) const;
    platform::AdSlot slotFor(AdKind kind) const;

private:
    /// "network.store.name" of the build's credentials, or else "network.name".
    std::string credential(std::string_view name) const;
    std::string valueOf(const Setting& setting) const;
    platform::AdFormat formatOf(AdKind kind) const;
    std::string unitIdOf(AdKind kind) const;

    const Game& game_;
    const Network& network_;
    bool hasConsent_;
};

inline std::string switchText(bool isOn)
{
    return isOn ? "true" : "false";
}

} // namespace roamly::ads
