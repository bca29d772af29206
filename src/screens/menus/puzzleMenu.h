#pragma once

#include "screens/menus/menuScene.h"
#include "ui/dropNotice.h"

namespace roamly::screens {

/// The legs of the route `puzzlePackNumberGlobal`, each named by its stage of the flight.
class PuzzleMenu : public MenuScene {
public:
    PuzzleMenu(Group& parent, Game& game);

private:
    void dressRow(Button& button, const MenuRow& row) override;
    void choose(const MenuRow& row) override;

    ui::DropNotice* lockNotice_ = nullptr;
};

} // namespace roamly::screens
