// The two arrows and the hint that tell the player that a list above the board scrolls.
#pragma once

#include "engine/widgets/scrollView.h"
#include "ui/vocabulary.h"

namespace roamly::puzzletypes {

inline constexpr double listSoftEdge = 16;

/// Lists of no more entries than this are taken to fit their window.
inline constexpr std::size_t shortList = 4;

/// A list's window, as wide as the content area.
Rect listWindow(double top, double height);

/// Runs a list from its end back to its start, so that the player sees all of it pass.
void revealList(engine::ScrollView& list, std::size_t entries);

/// A list's arrows stand at the right end of its column, at the same place on every screen, so
/// that what covers the list, such as a completion card, covers them too.
inline constexpr double listArrowX = 228;
/// Where the lines of a list end, at the latest, to pass clear of its arrows.
inline constexpr double listLineEnd = 200;

class ScrollCues : public Group {
public:
    /// They start hidden, and never take a touch.
    ScrollCues(Group& parent, const Rect& window);

    /// Answers to the player's handling of a list that is long enough to scroll.
    void follow(engine::ScrollEvent event);
    void fadeArrows(double alpha, Milliseconds delay = 0ms);
    void fadeHintOut(Milliseconds delay = 0ms);
    /// Drops the arrows' fades, running or still to come.
    void settleArrows();

    Image& upButton;
    Image& downButton;
    Image& scrollForClues;

    static constexpr double dimmed = 0.5;
    static constexpr Milliseconds fadeTime = 200ms;
};

} // namespace roamly::puzzletypes
