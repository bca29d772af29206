#pragma once

#include "engine/director.h"
#include "screens/menus/listings.h"
#include "ui/vocabulary.h"

namespace roamly::screens {

/// One pack of the magazine, as a long page: its introduction, its activities and its farewell.
class InflightPuzzleMenu : public engine::Scene {
public:
    InflightPuzzleMenu(Group& parent, Game& game);

private:
    void addTopCard(Group& page);
    void addActivity(Group& page, const MenuRow& activity, double y);
    void addEnding(Group& page, double top);

    Game& game_;
    int pack_;
};

} // namespace roamly::screens
