// One run of the real game on a headless device, worked as a player and a device could work it.
#pragma once

#include "core/commandLine.h"
#include "driver/headlessDevice.h"
#include "engine/survey.h"
#include "platform/desktop/curlDownloads.h"
#include "platform/desktop/diskFiles.h"
#include "platform/desktop/emptyAdSdk.h"
#include "platform/desktop/offscreenCanvas.h"
#include "ui/game.h"

#include <utility>

namespace roamly::driver {

struct DriverOptions : core::LaunchOptions {
    /// The real time when there is none.
    std::optional<platform::EpochSeconds> now;
    std::string country = "US";
    std::uint64_t seed = 1;
    /// Drops the game's console lines.
    bool isQuiet = false;
    /// Hears the game's console lines too, quiet or not. It must outlive the run.
    platform::Console* listener = nullptr;
    platform::desktop::DownloadLimits downloadLimits;
    /// Stands in for the desktop's ad networks, which never have an ad. It must outlive the run.
    platform::AdSdk* adSdk = nullptr;
    /// Is drawn on in place of the driver's own, which takes the shots. It must outlive the run.
    platform::Canvas* canvas = nullptr;
    /// Stands in for the network. It must outlive the run.
    platform::Downloads* downloads = nullptr;
    /// Stands in for the files that the game reads and writes; the driver's own still serve the
    /// screen, the sound and the network. It must outlive the run.
    platform::Files* files = nullptr;
    /// The least that the clock moves at a time while something on the screen is moving.
    Milliseconds frameTime = 16ms;
};

/// The moment of a local time written YYYY-MM-DDTHH:MM:SS.
std::optional<platform::EpochSeconds> parseLocalTime(const std::string& text);

/// Positions are offsets from the screen centre.
class Driver {
public:
    /// Runs the start-up.
    explicit Driver(const DriverOptions& options);

    /// Drops the game without warning and starts it afresh on the same device.
    void restart(const state::BuildSettings& build, std::uint64_t seed);

    /// Ignored while an alert is up.
    void touch(TouchPhase phase, Point position);
    void tap(Point position);
    /// Moves the game's clock and the date on, without drawing.
    void wait(Milliseconds time);
    /// Waits in real time until every download has been delivered; false if that took too long.
    bool awaitNetwork();
    void open(PuzzleId puzzle);
    bool pressAlertButton(int button);

    const platform::Alert* alert() const { return services_.alert(); }
    bool hasExited() const { return services_.wantsToExit(); }
    std::vector<engine::Sighting> look() { return engine::survey(game_->stage()); }
    /// What has left the game since the last call.
    Events takeEvents() { return std::exchange(events_, {}); }
    void draw();
    bool shot(const std::string& path);

    // For tests that check or arrange more than a player could.
    Game& game() { return *game_; }
    ManualClock& clock() { return clock_; }
    NotingServices& services() { return services_; }
    const NotingAudio& audio() const { return audio_; }

private:
    Events events_;
    ManualClock clock_;
    NotingConsole console_;
    platform::desktop::DiskFiles files_;
    platform::desktop::OffscreenCanvas canvas_;
    platform::desktop::CurlDownloads downloads_;
    NotingAudio audio_;
    NotingServices services_;
    NotingAnalytics analytics_;
    platform::desktop::EmptyAdSdk emptyAdSdk_;
    platform::Platform device_;
    Milliseconds frameTime_;
    std::unique_ptr<Game> game_;
};

} // namespace roamly::driver
