/*
 * Lists the magazine's packs in a sliding panel and leads from a row to that pack's menu. The
 * constructor marks the magazine as seen, builds the list and its fittings, and slides the panel
 * in. A press on a row leaves the pack's number in the shared variables, where InflightPuzzleMenu
 * picks it up.
 */
#include "screens/magazine/inflightPanelModule.h"

#include "engine/widgets/scrollView.h"
#include "rewards/artwork.h"
#include "ui/buttons.h"
#include "ui/game.h"
#include "ui/listFade.h"

#include <fmt/core.h>

namespace roamly::screens {
namespace {

constexpr Rect listWindow{-384, -108, 768, 565};
/// Brings the bar in from the edge of the screen onto the card.
constexpr double scrollBarInset = 128;

constexpr double firstRowY = 76;
// Rows are 122 high, so a pitch of 126 leaves a gap of 4 between them.
constexpr double rowPitch = 126;
constexpr Size rowSize{476, 122};

void addLine(Group& row, std::string_view words, double y, double size)
{
    // The words start 20 inside the row's left edge at -238 and may run to -218 + 250 = 32. The
    // pack's picture begins at 141 - 83 = 58, so long names shrink before they reach it.
    Text& line = addText(row, words, {-218, y}, ui::bold(size));
    line.anchor = anchors::left;
    line.shrinkToFit({250, rowSize.height}, 16);
}

} // namespace

InflightPanel::InflightPanel(Group& parent, Game& game)
    : SlidingPanel(parent, game, fullScreenPanelArt)
{
    noteViewing();
    addList();
    addImage(*this, "gfx/panels/inflightMagazineLabel.png", {490, 360}, {0, -290});
    ui::addCloseButton(*this, [this] { close(); });
    open();
}

void InflightPanel::noteViewing()
{
    GameData gameData = game_.records.load();
    // Saves only on the first viewing; later openings leave the record untouched.
    if (gameData.settings.viewedMagazine != false)
        return;
    gameData.settings.viewedMagazine = true;
    game_.records.save(gameData);
}

void InflightPanel::addList()
{
    auto& list =
        add<engine::ScrollView>(engine::ScrollOptions{.window = listWindow,
                                                      .bottomPadding = 50,
                                                      .hasScrollBar = true,
                                                      .scrollBarSheet = "gfx/misc/scrollBar.png",
                                                      .scrollBarInset = scrollBarInset,
                                                      .keepsScrollBar = true});
    // Packs are numbered from 1, and the number serves for the row's place, its picture and the
    // pack it opens.
    for (int pack = 1; pack <= game_.journey.packCount(); ++pack)
        addRow(list.content(), pack);
    list.scrollTo(0);

    // The fades belong to the panel and not to the list's content, so they stay at the window's
    // edges, -108 and 457, while the rows move.
    ui::addListFade(*this, ui::ListEnd::top, listWindow.top);
    ui::addListFade(*this, ui::ListEnd::bottom, listWindow.bottom());
}

void InflightPanel::addRow(Group& list, int pack)
{
    const state::MagazinePack& about = game_.journey.pack(pack);
    // Pack 1 stands at y = 76 and pack 3 at 76 + 2 * 126 = 328. Acting on release leaves a press
    // on a row free to become a scroll.
    Button& row = ui::addButton(list,
                                {.art = "gfx/btn/inflightMagazineButton.png",
                                 .size = rowSize,
                                 .position = {0, firstRowY + (pack - 1) * rowPitch},
                                 .click = ui::Click::onRelease},
                                [this, pack] { openPack(pack); });
    addImage(row, rewards::packArt(pack), {166, 94}, {141, -2});
    addLine(row, about.destination, -31, 33);
    addLine(row, fmt::format("{} {} Puzzles", about.packQuantity, about.packType), 3, 22);
    addLine(row, "In your collection", 31, 17);
}

void InflightPanel::openPack(int pack)
{
    slideOut();
    // Has to be set before the change of scene, because the menu reads it as it is constructed.
    game_.variables.puzzlePackLocationNumber = pack;
    game_.goTo(ui::SceneName::inflightPuzzleMenu);
}

} // namespace roamly::screens
