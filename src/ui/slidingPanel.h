#pragma once

#include "ui/vocabulary.h"

namespace roamly::ui {

/// A panel that waits beyond the right edge of the screen, slides to the centre and slides back.
/// Its children are placed as they will stand when it is in view.
class SlidingPanel : public Group {
public:
    static constexpr double parkedX = 784;
    static constexpr Milliseconds slideTime = 500ms;
    // The two blank cards that most panels are printed on.
    static constexpr const char* fullPanelArt = "gfx/panels/fullPanel.png";
    static constexpr const char* fullScreenPanelArt = "gfx/panels/fullScreenPanel.png";

    /// Starts parked and empty.
    SlidingPanel(Group& parent, Game& game);
    /// Starts parked, on a full-screen picture that swallows touches.
    SlidingPanel(Group& parent, Game& game, const std::string& sheetArt);

    /// Slides in with the sound of paper, as most panels do when they have been built.
    void open();
    /// Slides out with the sound of paper, and removes itself.
    void close();
    /// From the start of the slide out: what the panel still had to add is no longer wanted.
    bool isClosing() const { return isClosing_; }

    /// The bare movements, for a panel with a timing or a sound of its own. From the moment it is
    /// sent in, the panel keeps touches from what lies beneath it, wherever it stands on its way;
    /// sent out, it guards nothing.
    engine::Transition slideIn(Milliseconds time = slideTime);
    engine::Transition slideOut(Milliseconds time = slideTime);

protected:
    Game& game_;

private:
    bool isClosing_ = false;
};

} // namespace roamly::ui
