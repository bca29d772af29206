// The second tap of a double tap comes before the player has seen what the first one did. It must
// not land on what that brought, nor do the same thing again.
#pragma once

#include "engine/object.h"

namespace roamly::engine {

/// When a tap is the second of a double tap.
struct DoubleTapRule {
    /// From the end of the first tap to the start of the second: about what a desktop allows for
    /// a double click. It is also the longest that a tap lasts.
    Milliseconds time{500};
    /// From where the first tap ended to where the second comes down.
    double distance = 40;
    /// A finger that strays no further from where it came down taps rather than drags.
    double tapTravel = 10;
};

/// Follows the running touch and remembers the last tap, to tell whether a touch that begins is the
/// second of a double tap that must reach nobody.
///
/// The second tap reaches nothing when the first one changed what lay where it ended: something
/// came, went, moved or grew there. Nor does it reach the very things that the first one did,
/// which would only do the same again, unless its target takes repeats. Something else close by,
/// which was there all along, it reaches as any tap.
class DoubleTaps {
public:
    /// Whatever listens under a point of the screen, front to back.
    using Search = std::function<std::vector<Object*>(Point)>;

    explicit DoubleTaps(Search search) : search_(std::move(search)) {}

    DoubleTapRule rule;

    /// A touch begins here and now. Returns whether it is the second of a double tap.
    bool begin(Point position, Milliseconds now);
    /// Whether the running touch has been a tap all along: it has not strayed, nor lasted long.
    bool isTap(const Touch& touch, Milliseconds now);
    /// How soon the running touch will have lasted too long to be a tap.
    Milliseconds timeLeftToTap(Milliseconds now) const;
    /// Before the end of a touch is handed on, while the screen is still as the player saw it. A
    /// second tap that reached nobody is not noted, so that the next tap is measured from the
    /// last that acted.
    void noteEnd(const Touch& touch, Milliseconds now);

private:
    struct Listener {
        Ref<Object> object;
        Rect box;
    };
    struct LastTap {
        Point position;
        Milliseconds end;
        /// What listened there, front to back, just before the tap ended, and where it stood.
        std::vector<Listener> listeners;
    };

    std::vector<Listener> listenersAt(Point position) const;
    bool isUnchangedSince(const LastTap& tap) const;

    Search search_;
    std::optional<LastTap> lastTap_;
    Milliseconds beganAt_{};
    bool hasStrayed_ = false;
};

} // namespace roamly::engine
