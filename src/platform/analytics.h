#pragma once

#include <string>
#include <utility>
#include <vector>

namespace roamly::platform {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// Usage statistics and install attribution. Nothing is started without the player's consent.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Starts the analytics service, with crash reporting.
    virtual void start(const std::string& apiKey) = 0;
    virtual void startAttribution(const std::string& appId, const std::string& developerKey) = 0;
    virtual void logEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace roamly::platform
