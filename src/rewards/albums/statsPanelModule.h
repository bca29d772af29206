// The journey in figures, under the badge of the player's tier. Opening it stores that tier.
#pragma once

#include "engine/particles/emitter.h"
#include "ui/slidingPanel.h"

namespace roamly::rewards {

class StatsPanel : public ui::SlidingPanel {
public:
    StatsPanel(Group& parent, Game& game);

private:
    void addEmblem(int tier);
    Text& addFigure(std::string_view figure, double y);
    void addClaimControls();
    void claim();
    void leave();

    Text* hintFigure_ = nullptr;
    Button* claimButton_ = nullptr;
    engine::Emitter* claimSparkle_ = nullptr;
};

} // namespace roamly::rewards
