// A device with no window and no speaker, whose clock moves only when told, and which notes
// everything that leaves the game.
#pragma once

#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/nativeServices.h"

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <set>

namespace roamly::driver {

struct Event {
    /// "sound", "analytics", "mail", "url", "storePage", "share" or "missingResource".
    std::string kind;
    std::string name;
    /// An analytics event's parameters.
    std::map<std::string, std::string> parameters;
    /// A mail's body.
    std::string body;
};

using Events = std::vector<Event>;

class ManualClock final : public platform::Clock {
public:
    explicit ManualClock(platform::EpochSeconds start) : sinceEpoch_(std::chrono::seconds(start)) {}

    void advance(std::chrono::milliseconds time) { sinceEpoch_ += time; }

    platform::EpochSeconds now() const override;
    platform::LocalTime localTime() const override;

private:
    std::chrono::milliseconds sinceEpoch_;
};

class NotingConsole final : public platform::Console {
public:
    NotingConsole(Events& events, bool isQuiet, platform::Console* listener = nullptr)
        : events_(events), isQuiet_(isQuiet), listener_(listener)
    {
    }

    void print(std::string_view line) override;
    void reportMissing(const std::string& resource) override;

private:
    Events& events_;
    bool isQuiet_;
    platform::Console* listener_;
};

class NotingAudio final : public platform::Audio {
public:
    NotingAudio(Events& events, const platform::Files& files) : events_(events), files_(files) {}

    double masterVolume() const { return masterVolume_; }

    void reserveChannels(int /*count*/) override {}
    void setVolume(platform::Channel /*channel*/, double /*volume*/) override {}
    void setMasterVolume(double volume) override { masterVolume_ = volume; }
    /// With the sound switched off nothing leaves the game, so nothing is noted.
    bool play(const std::string& resource, const platform::PlayOptions& options) override;
    void stopAll() override {}

private:
    Events& events_;
    const platform::Files& files_;
    double masterVolume_ = 1;
};

class NotingAnalytics final : public platform::Analytics {
public:
    explicit NotingAnalytics(Events& events) : events_(events) {}

    void start(const std::string& /*apiKey*/) override {}
    void startAttribution(const std::string& /*appId*/, const std::string& /*key*/) override {}
    void logEvent(const std::string& name, const platform::EventParameters& parameters) override;

private:
    Events& events_;
};

/// Unless a test says otherwise, every service can be shown and no other app is installed.
class NotingServices final : public platform::NativeServices {
public:
    NotingServices(Events& events, std::string country)
        : events_(events), country_(std::move(country))
    {
    }

    /// The alert that is up, if any.
    const platform::Alert* alert() const;
    /// False when there is no such button.
    bool pressAlertButton(int button);
    bool wantsToExit() const { return wantsToExit_; }
    /// Forgets the alerts, and the wish to exit, of a run that is over.
    void reset();
    void setStoreAvailable(bool isAvailable) { hasStore_ = isAvailable; }
    void setSharingAvailable(bool isAvailable) { canShare_ = isAvailable; }
    void install(const std::string& app) { installedApps_.insert(app); }
    void setPlatformVersion(const std::string& version) { platformVersion_ = version; }

    void showAlert(const platform::Alert& alert, std::function<void(int)> onPressed) override;
    bool showMail(const platform::Mail& mail) override;
    bool openUrl(const std::string& url) override;
    bool canShowStorePage(const platform::StorePage& /*page*/) const override { return hasStore_; }
    bool showStorePage(const platform::StorePage& page) override;
    bool canShare() const override { return canShare_; }
    bool share(const platform::FilePath& image, const std::string& message) override;
    bool isAppInstalled(const std::string& app) const override
    {
        return installedApps_.contains(app);
    }
    platform::SystemInfo systemInfo() const override;
    void requestExit() override { wantsToExit_ = true; }

private:
    struct OpenAlert {
        platform::Alert alert;
        std::function<void(int)> onPressed;
    };

    bool note(Event event);

    Events& events_;
    std::string country_;
    std::string platformVersion_ = "1";
    std::set<std::string> installedApps_;
    std::deque<OpenAlert> alerts_;
    bool wantsToExit_ = false;
    bool hasStore_ = true;
    bool canShare_ = true;
};

} // namespace roamly::driver
