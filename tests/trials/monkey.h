// Does at random whatever a player or a phone might, with a taste for what is on the screen.
#pragma once

#include "play/support/scriptedAdSdk.h"
#include "trials/traveller.h"

namespace roamly::trials {

class Monkey {
public:
    Monkey(Run& run, Device& device, play::ScriptedAdSdk& adSdk, platform::Random& random)
        : run_(run), device_(device), adSdk_(adSdk), random_(random)
    {
    }

    void step();

private:
    void tapButton();
    void doubleTap();
    void drum();
    void tapSomething();
    void tapAnywhere();
    void swipe();
    void moveFinger();
    void turnWheel();
    void dragAnswer();
    void solve();
    void pause();
    void linger();
    void suspend();
    void changeDate();
    void answerForAdNetworks();
    void restart();
    void draw();
    void runErrand();
    void playDaily();
    void flyOn();

    driver::Driver& driver() { return device_.driver(); }
    Point anywhere();
    /// Of something that passes the test, and more likely of what is in front.
    Point placeOf(bool (*isWanted)(const engine::Sighting&));
    std::optional<state::PuzzleFile> openPuzzle();

    Run& run_;
    Device& device_;
    play::ScriptedAdSdk& adSdk_;
    platform::Random& random_;
};

} // namespace roamly::trials
