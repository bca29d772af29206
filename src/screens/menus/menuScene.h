// What the route, leg, tier and perk menus have in common: a list of rows over the backdrop, with
// a house ad among them, a back button above and the status bar below.
#pragma once

#include "engine/director.h"
#include "engine/widgets/scrollView.h"
#include "screens/menus/menuParts.h"
#include "state/gameData.h"
#include "ui/sceneName.h"

namespace roamly::screens {

struct MenuLayout {
    ui::SceneName backTo;
    double listBottom = 435;
    double listHeight = 900;
    /// From the top of the list to the centre of its first slot.
    double firstSlotY = 75;
    double rowPitch = 102;
    Size houseAdSize{401, 112};
};

class MenuScene : public engine::Scene {
protected:
    MenuScene(Group& parent, Game& game, const MenuLayout& layout);

    /// Builds the first rows and the house ad, scrolls to the player's place and adds the bar.
    void present(Listing listing, std::size_t rowsAtFirst = everyRow);
    /// Builds up to `count` more rows.
    void addRows(std::size_t count);
    bool hasUnbuiltRows() const { return builtRows_ < listing_.rows.size(); }

    void addHeading(std::string_view words, Color color);
    /// Reads upwards along the left of the rows.
    void addSideLabel(std::string_view words, Color color);
    Theme theme() const;
    /// A colour that stands out on the theme's sky.
    Color headingColor() const;

    /// Writes on a row's button, which already lies in the list. By default, its label.
    virtual void dressRow(Button& button, const MenuRow& row);
    virtual void choose(const MenuRow& row) = 0;

    static constexpr std::size_t everyRow = -1;

    Game& game_;
    /// As it was on entry.
    const GameData gameData_;
    engine::ScrollView* list_ = nullptr;

private:
    void addHouseAdRow();
    void addRow(const MenuRow& row, int place);
    Point centreOfSlot(int slot) const;

    MenuLayout layout_;
    Listing listing_;
    std::size_t builtRows_ = 0;
    /// Settled on entry, so that rows built later line up with those above them.
    bool hasHouseAd_ = false;
};

} // namespace roamly::screens
