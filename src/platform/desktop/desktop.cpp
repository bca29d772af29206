/*
 * Builds the desktop's devices as one object, hands them to the game as a Platform and runs the
 * event loop over them. The Platform refers to devices that the Desktop owns, so the Desktop must
 * outlive whatever uses it.
 */
#include "platform/desktop/desktop.h"

#include "platform/desktop/curlDownloads.h"
#include "platform/desktop/emptyAdSdk.h"
#include "platform/desktop/eventLoop.h"
#include "platform/desktop/silentAnalytics.h"
#include "platform/desktop/stderrConsole.h"
#include "platform/desktop/systemClock.h"

#include <cstdlib>
#include <stdexcept>

namespace roamly::platform::desktop {

struct Desktop::Devices {
    explicit Devices(const DesktopOptions& options)
        : files(findDirectories(options.dataDirectory), console), window(files, options.screen),
          downloads(files, options.caFile)
    {
    }

    // Members are built in this order and destroyed in reverse, so each stands below those it is
    // given: the files take the console, the window and the audio take the files, and the alerts
    // take the window's canvas.
    StderrConsole console;
    SystemClock clock;
    SilentAnalytics analytics;
    EmptyAdSdk adSdk;
    DiskFiles files;
    Window window;
    CurlDownloads downloads;
    MixerAudio audio{files};
    AlertBox alerts{window.canvas()};
    DesktopServices services{files, alerts};
};

Desktop::Desktop(const DesktopOptions& options) : devices_(std::make_unique<Devices>(options))
{
    // Missing fonts are taken as the sign that the resource folder is missing.
    if (!devices_->window.canvas().hasFonts())
        throw std::runtime_error("Cannot find the game's resources beside the program.");
}

// Defined here because Devices is incomplete in the header, where unique_ptr could not delete it.
Desktop::~Desktop() = default;

Platform Desktop::platform()
{
    return {.canvas = devices_->window.canvas(),
            .audio = devices_->audio,
            .files = devices_->files,
            .clock = devices_->clock,
            .console = devices_->console,
            .downloads = devices_->downloads,
            .native = devices_->services,
            .analytics = devices_->analytics,
            .adSdk = devices_->adSdk};
}

int Desktop::run(Application& application)
{
    EventLoop(application, {devices_->window, devices_->alerts, devices_->audio,
                            devices_->downloads, devices_->services})
        .run();
    return EXIT_SUCCESS;
}

} // namespace roamly::platform::desktop
