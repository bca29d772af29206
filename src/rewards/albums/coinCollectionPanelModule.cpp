/*
 * Shows the coins that the player holds, one row for each holding, under the total and the next
 * free hint. The constructor does all the work: Album's constructor makes the list, the saved
 * collection is loaded and turned into holdings, and the rows, heading and help button are added
 * before the panel opens. The rows are built once from that loaded copy.
 */
#include "rewards/albums/coinCollectionPanelModule.h"

#include "rewards/albums/travels.h"
#include "rewards/artwork.h"
#include "rewards/notices/helpPage.h"
#include "state/text.h"
#include "ui/buttons.h"
#include "ui/game.h"

namespace roamly::rewards {
namespace {

constexpr double firstRowY = 145;
// Eight less than the height of a row's background, so neighbouring rows overlap slightly. Change
// the two together.
constexpr double rowPitch = 254;
constexpr Size entryRoom{208, 50};
/// The list is wider than any phone, so its bar is brought in to the edge of the card.
constexpr double scrollBarInset = 128;

// The text keeps its left edge at 18 and is shrunk to fit the label, so long country or currency
// names do not run over.
void addEntry(Group& row, std::string_view entry, double y)
{
    Text& text = addText(row, entry, {18, y}, ui::bold(36, ui::colors::white));
    text.anchor = anchors::left;
    text.shrinkToFit(entryRoom, 18);
}

// Everything in a row is placed relative to the row's own group, so y alone moves it. The three
// entries stand 77 apart, at -59, 18 and 95.
void addRow(Group& list, const CoinHolding& holding, double y)
{
    auto& row = list.add<Group>(Point{0, y});
    addImage(row, "gfx/panels/coinCollectionRectangle.png", {515, 262});
    addImage(row, coinArt(holding.country.name), {212, 212}, {-118, 0});
    addImage(row, "gfx/panels/coinIndividualLabel.png", {221, 178}, {122, -16});
    addEntry(row, holding.country.name, -59);
    addEntry(row, holding.country.currency, 18);
    addEntry(row, std::to_string(holding.quantity), 95);
}

} // namespace

CoinCollectionPanel::CoinCollectionPanel(Group& parent, Game& game)
    : Album(parent, game, ui::contentSize.width,
            {.hasScrollBar = true,
             .scrollBarSheet = "gfx/misc/scrollBar.png",
             .scrollBarInset = scrollBarInset})
{
    const state::CoinCollection collection = game.records.load().coinCollection;
    const std::vector<CoinHolding> holdings = coinHoldings(collection, game.coinData);
    // The third row, for example, lands at 145 + 2 * 254 = 653.
    for (std::size_t i = 0; i < holdings.size(); ++i)
        addRow(list_->content(), holdings[i], firstRowY + rowPitch * static_cast<double>(i));

    addImage(*this, "gfx/panels/coinCollectionPanelLabel.png", {416, 213}, {-30, -358});
    addFigure(state::addCommas(collection.total), {132, -313});
    addFigure(std::to_string(collection.nextFreeHint), {132, -270});
    // Without holdings the loop above adds no rows, and this invitation fills the space; the two
    // figures are shown either way.
    if (holdings.empty()) {
        addText(*this, "Looks like you need to play the\nDaily Puzzle\nto earn coins!", {},
                ui::bold(60, ui::colors::black, 475));
        // High enough that its shadow stays under the help page.
        addImage(*this, "gfx/panels/coinInvitation.png", {480, 260}, {0, 290});
    }

    constexpr const char* helpArt = "gfx/btn/questionMarkButton2.png";
    ui::addButton(*this,
                  {.art = helpArt, .size = {50, 50}, .position = {218, 461}, .pressedArt = helpArt},
                  [this] { add<HelpPage>(game_, coinHelpArt, albumHelpClose); });
    // Comes last, when everything that the panel shows has been added.
    open();
}

} // namespace roamly::rewards
