// A stage on a real offscreen canvas whose pixels are its units, with downloads that finish at
// once.
#pragma once

#include "driver/headlessDevice.h"
#include "engine/box.h"
#include "engine/stage.h"
#include "platform/desktop/diskFiles.h"
#include "platform/desktop/emptyAdSdk.h"
#include "platform/desktop/offscreenCanvas.h"
#include "support/temporaryDirectory.h"

#include <gmock/gmock.h>
#include <utility>

namespace roamly::engine {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The stage gets its downloads through the same start and poll interface as a device would use,
// but nothing is fetched and no file appears at the target.
class InstantDownloads : public platform::Downloads {
public:
    platform::DownloadId start(const std::string& /*url*/, const FilePath& /*target*/) override
    {
        // The result is queued within start itself, so the next poll already returns it. The id is
        // raised before use, so the first download is 1 and 0 is never handed out.
        finished_.push_back({++lastId_, {.isError = false, .status = 200}});
        return lastId_;
    }
    // The exchange leaves an empty list behind, so each result is reported once and isBusy turns
    // false.
    std::vector<platform::FinishedDownload> poll() override { return std::exchange(finished_, {}); }
    bool isBusy() const override { return !finished_.empty(); }

private:
    platform::DownloadId lastId_ = 0;
    std::vector<platform::FinishedDownload> finished_;
};

class StageTest : public testing::Test {
protected:
    // Tests speak in stage units from the screen centre, while Stage::touch takes pixels, hence
    // the conversion.
    void touch(TouchPhase phase, Point position) { stage.touch(phase, stage.toPixels()(position)); }

    void tap(Point position = {})
    {
        touch(TouchPhase::began, position);
        touch(TouchPhase::ended, position);
    }

    void wait(Milliseconds time)
    {
        // Time passes in frames of at most 10ms, the last one shorter: 25ms becomes 10, 10 and 5.
        // Call stage.advance directly to test one long frame.
        for (; time > 0ms; time -= 10ms)
            stage.advance(std::min(time, 10ms));
    }

    Action note(const std::string& line)
    {
        return [this, line] { notes.push_back(line); };
    }

    // The listener's result decides whether the touch is used up here or goes on to what lies
    // behind.
    TouchListener noteTouch(const std::string& line, bool handles = true)
    {
        return [=, this](const Touch&) {
            notes.push_back(line);
            return handles;
        };
    }

    std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
    // The order of these members matters, since each is built from references to earlier ones and
    // destroyed before them. The directory therefore outlives the files in it, and the stage goes
    // before its device.
    support::TemporaryDirectory directory;
    driver::Events events;
    driver::NotingConsole console{events, true};
    platform::desktop::DiskFiles files{platform::desktop::findDirectories(directory.path()),
                                       console};
    platform::desktop::OffscreenCanvas canvas{files, {400, 600}};
    driver::NotingAudio audio{events, files};
    driver::ManualClock clock{0};
    InstantDownloads downloads;
    driver::NotingServices services{events, "US"};
    driver::NotingAnalytics analytics{events};
    platform::desktop::EmptyAdSdk adSdk;
    platform::Platform device{canvas,    audio,    files,     clock, console,
                              downloads, services, analytics, adSdk};
    Stage stage{device, {400, 600}, 1};
    Group& layer = stage.overlay();
};

} // namespace roamly::engine
