#pragma once

#include "screens/menus/menuScene.h"
#include "ui/dropNotice.h"

namespace roamly::screens {

/// Every route of the journey by its destination, under a short cut to the one being flown.
class CityMenu : public MenuScene {
public:
    CityMenu(Group& parent, Game& game);

private:
    void addCurrentDestination();
    void addScrollButton();
    void scrollToOtherEnd();
    void choose(const MenuRow& row) override;

    Button* scrollButton_ = nullptr;
    bool scrollsDown_ = true;
    ui::DropNotice* lockNotice_ = nullptr;
    ui::DropNotice* noDestinationsNotice_ = nullptr;
};

} // namespace roamly::screens
