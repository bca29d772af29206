#pragma once

#include "screens/menus/menuScene.h"
#include "ui/dropNotice.h"

namespace roamly::screens {

/// The frequent-flyer tiers, through which the bonus puzzles are reached.
class TierMenu : public MenuScene {
public:
    TierMenu(Group& parent, Game& game);

private:
    bool hasNewPuzzles(int tier) const;
    void dressRow(Button& button, const MenuRow& row) override;
    void choose(const MenuRow& row) override;

    ui::DropNotice* lockNotice_ = nullptr;
};

} // namespace roamly::screens
