/*
 * Carries what the list menus share. The constructor loads the saved game once and adds the
 * backdrop, list and back button, and a derived constructor then calls present() with its listing.
 * Rows get their words from dressRow() and answer a tap through choose(). A row's place counts
 * rows alone, while its slot counts the house ad too.
 */
#include "screens/menus/menuScene.h"

#include "ads/adModuleOurs.h"
#include "rewards/frequentFlyerStatusPanel.h"
#include "ui/backdrop.h"
#include "ui/buttons.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::screens {

MenuScene::MenuScene(Group& parent, Game& game, const MenuLayout& layout)
    : Scene(parent), game_(game), gameData_(game.records.load()), layout_(layout)
{
    add<ui::Backdrop>(game, ui::FieldPlace::menu);
    list_ = &add<engine::ScrollView>(
        engine::ScrollOptions{.window = listWindow(game, layout.listBottom, layout.listHeight),
                              .bottomPadding = 100,
                              .softEdge = 30});
    // Reads the copy in layout_, since the argument may be a temporary that is gone by the time of
    // a tap.
    addBackButton(*this, game, [this] { game_.goTo(layout_.backTo); });
}

// Must be called from the derived constructor: rows reach the virtual dressRow(), and during the
// base constructor the override would not be used.
void MenuScene::present(Listing listing, std::size_t rowsAtFirst)
{
    listing_ = std::move(listing);
    // Comes before the rows, because addRow() shifts them by what is settled here.
    addHouseAdRow();
    addRows(rowsAtFirst);
    if (listing_.startOffset > 0)
        list_->scrollFreelyTo(listing_.startOffset, menuScrollTime);
    add<rewards::FrequentFlyerStatusPanel>(game_);
}

void MenuScene::addHouseAdRow()
{
    if (game_.variables.noAdsGlobal)
        return;
    const auto product = ads::decideWhichAdToPlay(game_);
    if (!product)
        return;
    hasHouseAd_ = true;
    const Point centre = centreOfSlot(listing_.houseAdSlot);
    ui::addButton(list_->content(),
                  ads::adButtonLook(*product, layout_.houseAdSize, centre, ui::Click::onRelease),
                  [this, product] { ads::gotoAppStore(game_, *product); });
}

void MenuScene::addRows(std::size_t count)
{
    for (; count > 0 && hasUnbuiltRows(); --count, ++builtRows_)
        addRow(listing_.rows[builtRows_], static_cast<int>(builtRows_) + 1);
}

void MenuScene::addRow(const MenuRow& row, int place)
{
    const bool isBelowAd = hasHouseAd_ && place >= listing_.houseAdSlot;
    // With the ad in slot 4, place 3 stays in slot 3 and place 4 goes to slot 5.
    const Point centre = centreOfSlot(isBelowAd ? place + 1 : place);
    Button& button = addRowButton(list_->content(), row, centre, [this, row] { choose(row); });
    if (row.isDone)
        addDoneMark(list_->content(), centre + Point{230, 0});
    dressRow(button, row);
}

void MenuScene::dressRow(Button& button, const MenuRow& row)
{
    labelRow(button, row.label);
}

Point MenuScene::centreOfSlot(int slot) const
{
    // With the default layout, slot 4 lies at 75 + 3 * 102 = 381.
    return {0, layout_.firstSlotY + (slot - 1) * layout_.rowPitch};
}

void MenuScene::addHeading(std::string_view words, Color color)
{
    Text& heading = addText(*this, words, {headingLeft, headingY(game_)}, ui::bold(46, color));
    heading.anchor = anchors::left;
    heading.shrinkToFit({445, 90}, 30);
}

void MenuScene::addSideLabel(std::string_view words, Color color)
{
    const double x = game_.variables.formFactorGlobal == FormFactor::tallPhone ? -233 : -258;
    addText(*this, words, {x, -170}, ui::bold(32, color)).rotation = -90;
}

Theme MenuScene::theme() const
{
    return game_.variables.backgroundGlobal;
}

Color MenuScene::headingColor() const
{
    constexpr Color darkRed = Color::hex(0x5C181B);
    if (theme() == Theme::winter)
        return ui::colors::yellow;
    return theme() == Theme::autumn ? darkRed : ui::colors::black;
}

} // namespace roamly::screens
