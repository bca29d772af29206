/*
 * Acts out random play one step at a time. A step either answers an alert or draws a habit by
 * weight, and many habits aim at what the device shows at that moment. Those that need an open
 * puzzle fall back to tapping a button when there is none. The choices share one random generator,
 * so an added or reordered draw changes everything that follows from the same seed.
 */
#include "trials/monkey.h"

#include "driver/gestures.h"
#include "trials/catalogue.h"

#include <numeric>
#include <sstream>

namespace roamly::trials {
namespace {

using engine::Sighting;

bool isButton(const Sighting& object)
{
    return object.name.starts_with("gfx/btn/") ||
           object.name.find("PanelLabel") != std::string::npos;
}

// Leaves out the letter squares, which would otherwise swamp the draw whenever a board is showing.
bool isAnything(const Sighting& object)
{
    return !object.name.starts_with("gfx/lettersquare/");
}

} // namespace

void Monkey::step()
{
    struct Habit {
        int weight;
        const char* name;
        void (Monkey::*act)();
    };
    // Weights are relative. They add up to 1038, so a draw gives a restart about once in 346
    // times. Changing one weight shifts the odds of all the others.
    static constexpr Habit habits[] = {
        {280, "taps on a button", &Monkey::tapButton},
        {50, "double taps", &Monkey::doubleTap},
        {8, "bursts of taps", &Monkey::drum},
        {80, "taps on something", &Monkey::tapSomething},
        {50, "taps anywhere", &Monkey::tapAnywhere},
        {50, "swipes", &Monkey::swipe},
        {40, "lone touch phases", &Monkey::moveFinger},
        {10, "wheel turns", &Monkey::turnWheel},
        {40, "answers", &Monkey::dragAnswer},
        {25, "solves", &Monkey::solve},
        {260, "short waits", &Monkey::pause},
        {70, "long waits", &Monkey::linger},
        {15, "suspends", &Monkey::suspend},
        {6, "date changes", &Monkey::changeDate},
        {30, "answers from the ad networks", &Monkey::answerForAdNetworks},
        {3, "restarts", &Monkey::restart},
        {4, "frames drawn", &Monkey::draw},
        {7, "errands from the home screen", &Monkey::runErrand},
        {3, "puzzles of the day", &Monkey::playDaily},
        {7, "legs flown", &Monkey::flyOn},
    };
    constexpr int totalWeight =
        std::accumulate(std::begin(habits), std::end(habits), 0,
                        [](int sum, const Habit& habit) { return sum + habit.weight; });

    // The number is drawn only when an alert is up. Half the time the alert is left alone and an
    // ordinary habit acts while it shows. Alert buttons are numbered from 1.
    if (const platform::Alert* alert = driver().alert(); alert && random_.between(0, 1) == 0) {
        driver().pressAlertButton(1 + static_cast<int>(random_.index(alert->buttons.size())));
        run_.count("step: alert buttons");
        return;
    }
    const Habit* habit = habits;
    // A draw of 300 exceeds the first weight of 280, leaves 20, and stops at the second habit,
    // whose weight is 50. As the draw is at most the total, the walk ends within the table.
    for (int draw = random_.between(1, totalWeight); draw > habit->weight; ++habit)
        draw -= habit->weight;
    (this->*habit->act)();
    run_.count(fmt::format("step: {}", habit->name));
}

Point Monkey::anywhere()
{
    const Rect screen = device_.game().stage().visibleArea();
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler, and a seed
    // keeps giving the same point.
    return {random_.uniform(screen.left, screen.right()),
            random_.uniform(screen.top, screen.bottom())};
}

Point Monkey::placeOf(bool (*isWanted)(const Sighting&))
{
    driver::Sightings objects = device_.look();
    std::erase_if(objects, std::not_fn(isWanted));
    // An empty list has no index to draw, so any spot on the screen has to do.
    if (objects.empty())
        return anywhere();
    // The larger of two draws favours the end of the list. Among four objects, the last is chosen
    // 7 times in 16 and the first once.
    const std::size_t index =
        std::max(random_.index(objects.size()), random_.index(objects.size()));
    return objects[index].shownBox.centre();
}

void Monkey::tapButton()
{
    driver().tap(placeOf(isButton));
}

void Monkey::doubleTap()
{
    const Point first = placeOf(isButton);
    // Both places are chosen before the first tap, so the second tap lands where the button was
    // even if the first has changed the screen. One time in three it aims at a fresh choice.
    const Point second = random_.between(0, 2) == 0 ? placeOf(isButton) : first;
    driver().tap(first);
    driver().wait(Milliseconds(random_.between(0, 250)));
    driver().tap(second);
}

/// The game hides a few things behind many taps in one place.
void Monkey::drum()
{
    const Point place = random_.between(0, 1) == 0 ? driver::keypadSpot : placeOf(isAnything);
    for (int taps = random_.between(4, 14); taps > 0; --taps)
        driver().tap(place);
}

void Monkey::tapSomething()
{
    driver().tap(placeOf(isAnything));
}

void Monkey::tapAnywhere()
{
    driver().tap(anywhere());
}

void Monkey::swipe()
{
    const Point from = anywhere();
    driver::drag(driver(), from, anywhere());
}

/// Leaves the finger down across other steps.
void Monkey::moveFinger()
{
    using enum TouchPhase;
    // Phases come in no sensible order, so the game also meets moves and ends without a beginning,
    // and a second beginning before any end. A beginning is drawn two times in five.
    const TouchPhase phase = random_.pick(std::array{began, began, moved, ended, cancelled});
    driver().touch(phase, random_.between(0, 1) == 0 ? anywhere() : placeOf(isButton));
}

void Monkey::turnWheel()
{
    engine::Stage& stage = device_.game().stage();
    // The wheel is given a place in pixels, while anywhere() answers in the stage's own units.
    const Point place = stage.toPixels()(anywhere());
    stage.wheel(place, random_.uniform(-30, 30));
}

// Gives a puzzle only in the game scene, when its file loads and has answers. dragAnswer relies on
// that last condition, since it picks one from the list.
std::optional<state::PuzzleFile> Monkey::openPuzzle()
{
    if (device_.game().currentScene() != SceneName::gameScene)
        return std::nullopt;
    auto puzzle = state::loadPuzzleFile(device_.files(), device_.game().variables.puzzle());
    return puzzle && !puzzle->answers().empty() ? std::optional(*puzzle) : std::nullopt;
}

void Monkey::dragAnswer()
{
    const auto puzzle = openPuzzle();
    if (!puzzle || !driver::dragWord(driver(), *puzzle, random_.pick(puzzle->answers())))
        tapButton();
}

void Monkey::solve()
{
    // A puzzle can be loaded while its board is not taking input, so both conditions are needed.
    if (openPuzzle() && Traveller(device_).isBoardLive())
        Traveller(device_).solve();
    else
        tapButton();
}

void Monkey::pause()
{
    driver().wait(Milliseconds(random_.between(1, 900)));
}

void Monkey::linger()
{
    driver().wait(Milliseconds(random_.between(1000, 6000)));
}

void Monkey::suspend()
{
    device_.game().stage().systemEvent(platform::SystemEvent::suspend);
    // The time passes between the two events, so the game finds on resuming that up to 4000
    // seconds, over an hour, have gone.
    driver().clock().advance(std::chrono::seconds(random_.between(1, 4000)));
    device_.game().stage().systemEvent(platform::SystemEvent::resume);
}

void Monkey::changeDate()
{
    // Three times in seven the date moves on by one day; it may also go back a day or leap a year.
    driver().clock().advance(random_.pick(std::array{24h, 24h, 24h, 13h, -24h, 72h, 365 * 24h}));
}

/// Whatever the screen shows by now, networks come up and the ads that they were showing end.
void Monkey::answerForAdNetworks()
{
    using enum platform::AdEvent;
    using enum platform::AdFormat;
    for (const std::string& call : adSdk_.takeCalls()) {
        std::string verb;
        std::string network;
        std::istringstream(call) >> verb >> network;
        if (verb == "start") {
            // Stocked before the events are reported, so the ads are there when the game hears
            // that they are loaded.
            for (const auto format : {interstitial, rewardedVideo, sponsoredVideo})
                adSdk_.stock(network, format);
            for (const auto event : {initialized, interstitialLoaded, rewardedVideoAvailable})
                adSdk_.report(network, event);
        } else if (verb == "show") {
            // The order is that of one ad watched to its end, with the reward before the closing.
            for (const auto event : {shown, playbackEnded, rewardEarned, completed, hidden, closed})
                adSdk_.report(network, event);
            run_.count("network ads");
        }
    }
    driver().wait(1ms);
}

void Monkey::restart()
{
    // Nothing is wiped, so the game comes up on its existing files with a new seed.
    device_.options.seed = random_.next();
    device_.launch();
}

void Monkey::draw()
{
    driver().draw();
}

// Random taps alone would seldom get far, so these three lead the way and then leave the monkey to
// it.

void Monkey::runErrand()
{
    const auto& [card, button] = random_.pick(homeButtons);
    Traveller(device_).pressOnCard(card, button);
}

void Monkey::playDaily()
{
    Traveller(device_).pressOnCard("playPanelLabel.png", "Daily Puzzles");
    device_.press(random_.pick(std::array{"Daily Puzzle", "Daily Puzzle", "Fun Pack"}));
    flyOn();
}

void Monkey::flyOn()
{
    Traveller traveller(device_);
    if (traveller.reachBoard())
        traveller.solve();
    // Waits of up to twelve seconds hand control back at varying points of whatever follows a
    // solve.
    driver().wait(Milliseconds(random_.between(0, 12'000)));
}

} // namespace roamly::trials
