#pragma once

#include "screens/menus/menuScene.h"

namespace roamly::screens {

/// The bonus puzzles of the tier `tierNumberGlobal`. None of them is ever locked.
class PerkMenu : public MenuScene {
public:
    PerkMenu(Group& parent, Game& game);

private:
    void choose(const MenuRow& row) override;
};

} // namespace roamly::screens
