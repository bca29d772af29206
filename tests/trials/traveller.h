// Someone who wants to get on with the flight, and goes only by what is on the screen: they press
// the frontmost thing that leads onward, and wait when there is none.
#pragma once

#include "trials/device.h"

namespace roamly::trials {

class Traveller {
public:
    explicit Traveller(Device& device) : device_(device) {}

    /// Goes on until a board takes a finger. False if the end-of-journey panel comes first.
    [[nodiscard]] bool reachBoard();
    /// Goes on until the given puzzle's board takes a finger; any other is a failure.
    void reachBoardOf(PuzzleId puzzle);
    /// Goes on until a scene is entered.
    void reach(SceneName scene);
    /// Goes on, backing out of any puzzle, until nothing stands in front of the home screen.
    void goHome();
    /// Brings a card of the home screen forward, and presses one of its buttons.
    void pressOnCard(std::string_view card, std::string_view button);

    /// Drags every answer of the open puzzle.
    void solve();
    void useHint();
    /// Presses the hint button and drags across what it spells, until the board is done with.
    void solveByHints();

    /// Whether a finger on a tile selects it.
    bool isBoardLive();

    /// What the captions of the prizes claimed so far have promised.
    int prizeMiles() const { return prizeMiles_; }
    /// How often each kind of thing has stood in the way.
    const std::map<std::string_view, int>& encounters() const { return encounters_; }

private:
    struct Cue;

    static const Cue* frontCue(const driver::Sightings& objects, SceneName scene);

    /// `hasArrived` is given the cue in front, if there is one.
    void goOnUntil(const std::function<bool(const Cue*)>& hasArrived);
    void follow(const Cue& cue, const driver::Sightings& objects, int turn);
    void notePrize(const driver::Sightings& objects);

    Device& device_;
    int prizeMiles_ = 0;
    std::map<std::string_view, int> encounters_;
};

} // namespace roamly::trials
