// What the panels that close a puzzle have in common. Each grants its reward while it is built,
// waits off-screen while the last word is enjoyed, slides in and only then shows what was granted.
// It stays until the puzzle screen is left.
#pragma once

#include "ads/adKind.h"
#include "ui/buttons.h"
#include "ui/sceneName.h"
#include "ui/slidingPanel.h"

namespace roamly::rewards {

inline constexpr Milliseconds plainWait = 2000ms;
/// The longer wait that leaves time for the closing flair message, when flair is on.
Milliseconds waitForFlair(const GameData& gameData);

/// "gfx/panels/congratulationsPanel<number>", in the variant for this screen.
std::string congratulationsArt(const Game& game, int number);

class CompletionPanel : public ui::SlidingPanel {
protected:
    /// Starts empty, and slides in after `wait`.
    CompletionPanel(Group& parent, Game& game, Milliseconds wait);

    /// The slide-in has ended: the moment from which a panel's timetable counts.
    virtual void runShow() = 0;

    /// Adds the panel's full-screen picture, which swallows touches.
    Image& addSheet(int number);
    /// A solve time that stays hidden until it pops. It stands on `position` as it is aligned.
    Text& addTimeText(int seconds, Point position, const TextStyle& style);
    /// The sheet of the Fun Pack and replay panels. Returns the hidden time that stands on it.
    Text& addTimeSheet(int number, int seconds);
    /// Grows in 600 ms, chimes, and settles in 200 ms.
    void popTime(Text& time, double peakSize, double restSize);
    /// The 500-miles badge, popping up in a burst of stars and a fanfare.
    Image& popMilesBadge(Point centre);

    /// Plays an interstitial. Should it never hand back, a close button leads on to `scene`.
    void leaveThroughAd(ads::NextAction next, ui::SceneName scene, ui::Click closeClick);
};

} // namespace roamly::rewards
