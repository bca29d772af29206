/*
 * Runs the game on one thread: each turn advances its time, draws if something calls for it,
 * sleeps until the next frame is due and then handles events. When nothing is pending, the wait
 * for events is stretched to the moment the application next has something to do. Suspending skips
 * advancing and drawing while events are still handled, and both ways of waiting share nextFrame_
 * and gameTime_, which must be reset after a pause.
 */
#include "platform/desktop/eventLoop.h"

#include <algorithm>
#include <thread>

namespace roamly::platform::desktop {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr std::chrono::microseconds framePeriod{16'667};
/// A signal that reaches another thread does not end the wait for events, so no wait is long.
constexpr milliseconds longestSleep = 500ms;
/// More than this between frames means that the process was stopped, and is not play time.
constexpr milliseconds longestStep = 2s;
constexpr milliseconds reshapeDelay = 400ms;

auto now()
{
    return std::chrono::steady_clock::now();
}

Point pointOf(int x, int y)
{
    // The centre of the pixel.
    return {x + 0.5, y + 0.5};
}

} // namespace

EventLoop::EventLoop(Application& application, const Devices& devices)
    : application_(application), devices_(devices), finger_(application, devices.alerts),
      gameTime_(now()), nextFrame_(gameTime_)
{
}

void EventLoop::run()
{
    while (!devices_.services.isExitRequested()) {
        // Frames normally follow each other by one period. After a turn that ran 40 ms late, the
        // next is due half a period from now, so missed frames are not made up in a burst.
        nextFrame_ = std::max(nextFrame_ + framePeriod, now() + framePeriod / 2);
        if (reshapeTime_ && now() >= *reshapeTime_) {
            reshapeTime_.reset();
            devices_.window.restoreShape();
        }
        if (!isSuspended_) {
            advance();
            draw();
        }
        std::this_thread::sleep_until(nextFrame_);
        handleEventsUntil(nextWake());
    }
    application_.systemEvent(SystemEvent::exit);
}

void EventLoop::advance()
{
    // Only whole milliseconds are passed on, and the rest stays in gameTime_: of 16.667 ms, 16 are
    // played and 0.667 count towards the next step.
    const auto elapsed = std::chrono::floor<milliseconds>(now() - gameTime_);
    gameTime_ += elapsed;
    // gameTime_ has already moved by the full time, so whatever exceeds the longest step is
    // dropped: a stop of 10 s plays as 2 s.
    application_.advance(std::min(elapsed, longestStep));
    finger_.yieldToAlert();
}

void EventLoop::draw()
{
    if (!isStale_ && !application_.needsDrawing() && !devices_.alerts.needsDrawing())
        return;
    // Asked before the application draws, since drawing may change the answer.
    const bool isRepeat = !application_.needsDrawing();
    devices_.window.beginFrame();
    application_.draw();
    devices_.alerts.draw();
    devices_.window.present();
    // If the canvas can sharpen, a frame the application needed is followed by one more. That
    // repeat ends the series, unless a reshape is still pending.
    isStale_ = devices_.window.canvas().canSharpen() && (!isRepeat || reshapeTime_);
}

EventLoop::Time EventLoop::nextWake() const
{
    if (isSuspended_)
        return now() + longestSleep;
    // A wake time of now makes the caller poll without blocking.
    if (isStale_ || reshapeTime_ || application_.needsDrawing() || devices_.downloads.isBusy() ||
        devices_.services.isExitRequested())
        return now();
    return gameTime_ + std::min(application_.idleTime().value_or(longestSleep), longestSleep);
}

void EventLoop::handleEventsUntil(Time wake)
{
    // Rounded up, since a remainder of 0.3 ms cut to 0 would keep the loop spinning until the time
    // came.
    const auto wait = std::chrono::ceil<milliseconds>(wake - now());
    if (wait > 0ms) {
        // With no event to fill in, SDL leaves what arrived in the queue for the loop below.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
        nextFrame_ = now();
        // The time slept passes first, or it would be taken out of whatever the input starts.
        if (!isSuspended_)
            advance();
    }
    // The exit is checked before each poll, so events queued behind a quit are not handled.
    for (SDL_Event event; !devices_.services.isExitRequested() && SDL_PollEvent(&event);)
        handle(event);
}

// SDL reports the first finger on a touch screen as the mouse.
void EventLoop::handle(const SDL_Event& event)
{
    const Window& window = devices_.window;
    switch (event.type) {
    case SDL_QUIT:
        devices_.services.requestExit();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            finger_.press(window.toCanvas(pointOf(event.button.x, event.button.y)),
                          event.button.clicks);
        break;
    case SDL_MOUSEMOTION:
        finger_.move(window.toCanvas(pointOf(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            finger_.lift(window.toCanvas(pointOf(event.button.x, event.button.y)));
        break;
    case SDL_MOUSEWHEEL:
        // The finger finds out for itself whether an alert is open, but the wheel bypasses it.
        if (!devices_.alerts.isOpen())
            application_.wheel(window.toCanvas(pointOf(event.wheel.mouseX, event.wheel.mouseY)),
                               event.wheel.preciseY);
        break;
    default:
        break;
    }
}

void EventLoop::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_RESIZED:
        // Each further resize pushes the deadline back, so the shape is restored only after 400 ms
        // without one.
        reshapeTime_ = now() + reshapeDelay;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        isStale_ = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        setSuspended(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setSuspended(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release of the button may go to another window, which would leave the touch open.
        finger_.cancel();
        break;
    default:
        break;
    }
}

void EventLoop::setSuspended(bool isSuspended)
{
    // One return to the window can bring several of the events that resume, and only the first may
    // act.
    if (isSuspended == isSuspended_)
        return;
    isSuspended_ = isSuspended;
    finger_.cancel();
    devices_.audio.setPaused(isSuspended);
    application_.systemEvent(isSuspended ? SystemEvent::suspend : SystemEvent::resume);
    // Time spent suspended is skipped, or the first step after resuming would include it.
    gameTime_ = now();
    isStale_ = true;
}

} // namespace roamly::platform::desktop
