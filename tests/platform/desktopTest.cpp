/*
 * Runs a whole Desktop on SDL's dummy drivers, with a scripted game in place of a real one. Each
 * script step acts from within advance, usually by pushing SDL events, which the desktop handles
 * before the next step runs. Touches, system events and alert answers all go into one log, so its
 * order shows who received what. Programs the desktop would start are replaced by shell scripts
 * placed first in PATH.
 */
#include "platform/desktop/desktop.h"
#include "onDisk.h"
#include "platform/audio.h"
#include "platform/nativeServices.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <deque>
#include <fstream>
#include <functional>
#include <thread>

namespace roamly::platform::desktop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Takes one step of a script in each frame, then closes the window.
struct ScriptedGame : Application {
    void touch(TouchPhase phase, Point) override
    {
        // The names stand in the order of the enum's values; at() throws for a value beyond them.
        log.emplace_back(
            std::array{"began", "moved", "ended", "cancelled"}.at(static_cast<int>(phase)));
    }
    void wheel(Point, double) override { log.emplace_back("wheel"); }
    void systemEvent(SystemEvent event) override
    {
        log.emplace_back(std::array{"suspend", "resume", "exit"}.at(static_cast<int>(event)));
        // A test that minimises the window must set onSuspend, since calling an empty
        // std::function throws.
        if (event == SystemEvent::suspend)
            onSuspend();
    }
    void advance(std::chrono::milliseconds elapsed) override
    {
        time += elapsed;
        if (script.empty()) {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        } else {
            script.front()();
            script.pop_front();
        }
    }
    // Never asks to be drawn, so drawCount counts only the draws that the desktop decides on
    // itself.
    bool needsDrawing() const override { return false; }
    void draw() override { ++drawCount; }
    std::optional<std::chrono::milliseconds> idleTime() const override { return 0ms; }

    std::deque<std::function<void()>> script;
    std::function<void()> onSuspend;
    std::vector<std::string> log;
    std::chrono::milliseconds time{};
    int drawCount = 0;
};

void pushButton(Uint32 type, int x, int y, Uint8 clicks = 1)
{
    SDL_Event event{
        .button = {.type = type, .button = SDL_BUTTON_LEFT, .clicks = clicks, .x = x, .y = y}};
    // SDL copies the event into its queue, so a local one is enough.
    SDL_PushEvent(&event);
}

/// The system counts the clicks of a quick series on one spot.
void click(int x, int y, Uint8 clicks = 1)
{
    pushButton(SDL_MOUSEBUTTONDOWN, x, y, clicks);
    pushButton(SDL_MOUSEBUTTONUP, x, y, clicks);
}

void pushWindowEvent(Uint8 kind)
{
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = kind}};
    SDL_PushEvent(&event);
}

class DesktopTest : public OnDisk {
protected:
    DesktopTest()
    {
        // SDL reads these when it starts, so they must be set before the desktop is made. That is
        // why desktop is an optional filled in here rather than a plain member.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        desktop.emplace(DesktopOptions{PixelSize{540, 960}, root.path()});
    }
    // PATH belongs to the whole process, so a changed one would reach the tests that follow.
    ~DesktopTest() override { setenv("PATH", usualPath.c_str(), 1); }

    /// Makes a shell script the only program of its name.
    void install(const std::string& name, const std::string& script)
    {
        // The temporary stream closes at the end of the statement. The script is then complete and
        // no longer open for writing, without which the system could refuse to run it.
        std::ofstream(root / name) << "#!/bin/sh\n" << script << '\n';
        std::filesystem::permissions(root / name, std::filesystem::perms::owner_all);
        setenv("PATH", (root.path() + ':' + usualPath).c_str(), 1);
    }

    NativeServices& native() { return desktop->platform().native; }

    const std::string usualPath = std::getenv("PATH");
    std::optional<Desktop> desktop;
    ScriptedGame game;
};

TEST_F(DesktopTest, AlertsTakeEveryTouchAndAreAnsweredInTurn)
{
    const auto ask = [&](const std::string& title) {
        // The title is captured by value because the answer arrives in a later frame, long after
        // ask has returned.
        native().showAlert({title, "Are you sure?", {"No", "Yes"}}, [this, title](int button) {
            game.log.push_back(title + std::to_string(button));
        });
    };
    // The press reaches the game, and the alerts then cancel it. Its release lies on a button but
    // began before the alert, so it answers nothing, and neither does the click at (10, 10). The
    // click at x = 170 gives "first1" and the one at 370 gives "second2", as buttons count from 1.
    // With both alerts gone, the last click is the game's again.
    game.script = {[] { pushButton(SDL_MOUSEBUTTONDOWN, 370, 530); },
                   [&] { ask("first"), ask("second"); },
                   [] { pushButton(SDL_MOUSEBUTTONUP, 370, 530); },
                   [] { click(10, 10); },
                   [] { click(170, 530); },
                   [] { click(370, 530); },
                   [] { click(370, 530); }};
    desktop->run(game);
    EXPECT_THAT(game.log,
                ElementsAre("began", "cancelled", "first1", "second2", "began", "ended", "exit"));
}

TEST_F(DesktopTest, ADoubleClickPressesNothingOnTheAlertThatItsFirstClickBrought)
{
    const auto ask = [&] {
        native().showAlert({"Rebuild", "Are you sure?", {"No", "Yes"}},
                           [this](int button) { game.log.push_back(std::to_string(button)); });
    };
    // Counts 2 and 3 continue the series whose first click went to the game, so the alert ignores
    // them. The last click has count 1, starts a new series and presses "Yes", which logs "2".
    game.script = {[] { click(370, 530); }, ask, [] { click(370, 530, 2); },
                   [] { click(370, 530, 3); }, [] { click(370, 530); }};
    desktop->run(game);
    EXPECT_THAT(game.log, ElementsAre("began", "ended", "2", "exit"));
}

TEST_F(DesktopTest, StartingTheWindowLeavesTheEnvironmentAsItWas)
{
    // Programs that the game opens take what it was given.
    for (const char* table : {"my.compose", static_cast<const char*>(nullptr)}) {
        // The old desktop goes first, so that the new one starts with the variable already
        // changed.
        desktop.reset();
        if (table)
            setenv("XCOMPOSEFILE", table, 1);
        else
            unsetenv("XCOMPOSEFILE");
        desktop.emplace(DesktopOptions{PixelSize{540, 960}, root.path()});
        const char* after = std::getenv("XCOMPOSEFILE");
        // Optionals keep an unset variable apart from an empty one and compare text rather than
        // pointers.
        EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt,
                  table ? std::optional<std::string>(table) : std::nullopt);
    }
}

TEST_F(DesktopTest, TimeSpentMinimisedIsNotPlayTime)
{
    constexpr auto away = 300ms;
    game.script = {[] { pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); }};
    // Sleeps inside the suspend event and only then queues the restore, so the window stays
    // minimised for at least 300 ms.
    game.onSuspend = [&] {
        std::this_thread::sleep_for(away);
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    };
    const auto start = std::chrono::steady_clock::now();
    desktop->run(game);
    // With 20 ms of play, at least 320 ms must have passed on the clock. If the time away were
    // counted as play, adding it again would exceed the real time.
    EXPECT_LE(game.time + away, std::chrono::steady_clock::now() - start);
    EXPECT_THAT(game.log, ElementsAre("suspend", "resume", "exit"));
}

TEST_F(DesktopTest, AStillScreenIsDrawnAgainOnlyWhenExposed)
{
    game.script.assign(8, [] {});
    // Forgets the draws made while the window opened. The exposure two steps later must bring
    // exactly one draw, and the steps after it none.
    game.script[2] = [&] { game.drawCount = 0; };
    game.script[4] = [] { pushWindowEvent(SDL_WINDOWEVENT_EXPOSED); };
    desktop->run(game);
    EXPECT_EQ(game.drawCount, 1);
}

TEST_F(DesktopTest, MailReachesItsHandlerAsOneEncodedArgument)
{
    install("xdg-mime", "echo handler.desktop");
    // Writes the argument count and the first argument to a draft, then renames it, so the loop
    // below never finds a half-written "opened".
    install("xdg-open",
            "cd " + root / "documents" + " && echo \"$# $1\" > draft && mv draft opened");

    EXPECT_FALSE(native().openUrl("file:///etc/passwd"));
    EXPECT_FALSE(native().showMail({.subject = "To nobody"}));
    // The ampersand must not start a cc field, and $(id) must arrive as text rather than be run by
    // a shell.
    ASSERT_TRUE(native().showMail({"help@example.com", "Hi &cc=x", "$(id)\n"}));
    // The opened program runs on its own, so its file is awaited for up to 2000 × 5 ms, or about
    // 10 seconds.
    for (int i = 0; i < 2000 && !files.exists(document("opened")); ++i)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(files.read(document("opened")),
              "1 mailto:help@example.com?subject=Hi%20%26cc%3Dx&body=%24%28id%29%0D%0A\n");
}

TEST_F(DesktopTest, WhatHasNoHandlerCannotBeShown)
{
    install("xdg-mime", "true");
    EXPECT_FALSE(native().showMail({.to = "help@example.com"}));
    EXPECT_FALSE(native().canShowStorePage({.webAddress = "https://example.com"}));
    EXPECT_FALSE(native().canShare());
}

TEST_F(DesktopTest, OnlyARealSoundPlays)
{
    Audio& audio = desktop->platform().audio;
    // Takes whichever sound the directory lists first, so the test depends on no particular name.
    const std::filesystem::directory_iterator sounds(files.locate("audio").value());
    EXPECT_TRUE(audio.play("audio/" + sounds->path().filename().string(), {.channel = 2}));
    EXPECT_FALSE(audio.play("fonts/Roboto-Bold.ttf", {}));
}

} // namespace
} // namespace roamly::platform::desktop
