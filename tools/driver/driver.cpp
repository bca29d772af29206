#include "driver/driver.h"

#include "core/startUp.h"
#include "platform/desktop/systemClock.h"

#include <algorithm>
#include <ctime>
#include <thread>

namespace roamly::driver {
namespace {

constexpr platform::PixelSize defaultScreen{540, 960};
constexpr auto networkPatience = 10s;

} // namespace

std::optional<platform::EpochSeconds> parseLocalTime(const std::string& text)
{
    constexpr const char* format = "%Y-%m-%dT%H:%M:%S";
    // A negative `tm_isdst` leaves it to mktime to find out whether summer time applies.
    std::tm fields{.tm_isdst = -1};
    const char* end = strptime(text.c_str(), format, &fields);
    if (!end || *end != '\0')
        return std::nullopt;
    // Kept because mktime rewrites the fields: 2023-02-30 comes back as 2 March, and 2 differs
    // from 30.
    const int day = fields.tm_mday;
    const std::time_t moment = std::mktime(&fields);
    // A day that the month does not have comes back as one of the next month.
    return fields.tm_mday == day ? std::optional(moment) : std::nullopt;
}

// Members are built in the order the class declares them, and some are handed earlier ones:
// `console_` takes `events_`, `files_` takes `console_`. The game is declared last, so it is
// destroyed before the device it uses.
Driver::Driver(const DriverOptions& options)
    : clock_(options.now.value_or(platform::desktop::SystemClock().now())),
      console_(events_, options.isQuiet, options.listener),
      files_(platform::desktop::findDirectories(options.dataDirectory), console_),
      canvas_(files_, options.screen.value_or(defaultScreen)),
      downloads_(files_, options.caFile, options.downloadLimits), audio_(events_, files_),
      services_(events_, options.country), analytics_(events_),
      device_{
          .canvas = options.canvas ? *options.canvas : canvas_,
          .audio = audio_,
          .files = options.files ? *options.files : files_,
          .clock = clock_,
          .console = console_,
          .downloads = options.downloads ? *options.downloads : downloads_,
          .native = services_,
          .analytics = analytics_,
          .adSdk = options.adSdk ? *options.adSdk : emptyAdSdk_,
      },
      frameTime_(options.frameTime)
{
    restart(options.build, options.seed);
}

void Driver::restart(const state::BuildSettings& build, std::uint64_t seed)
{
    // Waiting alerts go first, as their callbacks may reach into the old game. That game goes
    // before the new one starts, so that two never share the device.
    services_.reset();
    game_.reset();
    game_ = core::startUp(device_, build, seed);
}

void Driver::touch(TouchPhase phase, Point position)
{
    // Asked at each phase, so an alert raised when a tap begins swallows the tap's end.
    if (!alert())
        game_->stage().touch(phase, game_->stage().toPixels()(position));
}

void Driver::tap(Point position)
{
    touch(TouchPhase::began, position);
    touch(TouchPhase::ended, position);
}

void Driver::wait(Milliseconds time)
{
    engine::Stage& stage = game_->stage();
    // With 100 ms to wait and frames of 16 ms, a constant idle time of 0 gives six steps of 16 and
    // one of 4. An idle time of 40 is crossed in one step, and having none takes all that is left
    // at once.
    while (time > 0ms && !hasExited()) {
        // Like the real loop, this sleeps through the frames in which nothing moves.
        const Milliseconds step =
            std::min(time, std::max(frameTime_, stage.idleTime().value_or(time)));
        // The clock moves first, so that code run by the stage reads the time at the step's end.
        clock_.advance(step);
        stage.advance(step);
        time -= step;
    }
}

bool Driver::awaitNetwork()
{
    const auto deadline = std::chrono::steady_clock::now() + networkPatience;
    while (device_.downloads.isBusy() && std::chrono::steady_clock::now() < deadline) {
        game_->stage().advance(0ms);
        if (device_.downloads.isBusy())
            std::this_thread::sleep_for(1ms);
    }
    // Asked again, so downloads that finish right at the deadline still count.
    return !device_.downloads.isBusy();
}

void Driver::open(PuzzleId puzzle)
{
    game_->openPuzzle(puzzle);
    game_->stage().settle();
}

bool Driver::pressAlertButton(int button)
{
    const bool wasPressed = services_.pressAlertButton(button);
    game_->stage().settle();
    return wasPressed;
}

void Driver::draw()
{
    canvas_.clear();
    game_->stage().draw();
}

bool Driver::shot(const std::string& path)
{
    draw();
    // As in the window, images that were scaled in haste are drawn again at their best.
    if (canvas_.canSharpen())
        draw();
    return canvas_.savePng(path);
}

} // namespace roamly::driver
