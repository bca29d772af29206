#pragma once

#include "platform/adSdk.h"

namespace roamly::platform::desktop {

/// No network serves the desktop: each starts and never has an ad, so the house ads fill in.
class EmptyAdSdk final : public AdSdk {
public:
    void start(std::string_view, const AdSettings&, Listener listener) override
    {
        listener(AdEvent::initialized);
    }
    void configure(std::string_view, const AdSettings&) override {}
    void load(std::string_view, const AdSlot&, const AdSettings&) override {}
    bool isLoaded(std::string_view, const AdSlot&) const override { return false; }
    void show(std::string_view, const AdSlot&) override {}
    bool isTrackingAuthorized() const override { return false; }
};

} // namespace roamly::platform::desktop
