#pragma once

#include "engine/widgets/scrollView.h"
#include "ui/slidingPanel.h"

namespace roamly::rewards {

/// What the albums have in common: a full-screen card with a close button, and a list that fades
/// out at both ends under a heading with two figures.
class Album : public ui::SlidingPanel {
protected:
    /// The list is centred and as wide as asked; its height and its margin are every album's.
    Album(Group& parent, Game& game, double listWidth, engine::ScrollOptions list = {});

    /// `start` is the middle of its left edge.
    void addFigure(std::string_view figure, Point start);

    engine::ScrollView* list_ = nullptr;
};

} // namespace roamly::rewards
