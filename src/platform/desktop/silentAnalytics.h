#pragma once

#include "platform/analytics.h"

namespace roamly::platform::desktop {

/// The desktop sends no statistics anywhere.
class SilentAnalytics final : public Analytics {
public:
    void start(const std::string&) override {}
    void startAttribution(const std::string&, const std::string&) override {}
    void logEvent(const std::string&, const EventParameters&) override {}
};

} // namespace roamly::platform::desktop
