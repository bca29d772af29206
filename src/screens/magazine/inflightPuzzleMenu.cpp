/*
 * Shows one magazine pack as a single scrolling page: a top card, a button for each activity, and
 * an ending. The pack is the one left in puzzlePackLocationNumber, read once at construction and
 * kept in pack_. The constructor runs down the page with a y that each activity moves on, so the
 * ending follows however many there are. The backdrop and the back button stay outside the list
 * and do not scroll.
 */
#include "screens/magazine/inflightPuzzleMenu.h"

#include "engine/widgets/scrollView.h"
#include "rewards/artwork.h"
#include "screens/menus/menuParts.h"
#include "ui/backdrop.h"
#include "ui/buttons.h"
#include "ui/game.h"

#include <fmt/core.h>

namespace roamly::screens {
namespace {

constexpr double pageWidth = 520;
constexpr Size pictureSize{460, 261};
constexpr double textWidth = 460;

constexpr double firstActivityY = 56;
constexpr double activityPitch = 108;

// Hangs the text from its top edge, so a short paragraph starts at the same height as a long one,
// and shrinks it to stay within the given height.
void addParagraph(Group& page, std::string_view words, double top, double height)
{
    Text& text =
        addText(page, words, {0, top}, ui::bold(23, ui::colors::black, textWidth, Align::left));
    text.anchor = anchors::top;
    text.shrinkToFit({textWidth, height}, 16);
}

} // namespace

InflightPuzzleMenu::InflightPuzzleMenu(Group& parent, Game& game)
    : Scene(parent), game_(game), pack_(game.variables.puzzlePackLocationNumber)
{
    add<ui::Backdrop>(game, ui::FieldPlace::menu);
    const Rect window = listWindow(game, 505, 1010);
    auto& list = add<engine::ScrollView>(engine::ScrollOptions{.window = window, .softEdge = 20});
    // Until the page is scrolled, its coordinates are the screen's.
    auto& page = list.content().add<Group>(Point{0, -window.top});

    const Listing activities = listActivities(game.journey, game.records.load(), pack_);
    addTopCard(page);
    double y = firstActivityY;
    for (const MenuRow& activity : activities.rows) {
        addActivity(page, activity, y);
        y += activityPitch;
    }
    // After the loop y is the centre of the row that would come next, so half a pitch less is the
    // lower edge of the last one. Three activities stand at 56, 164 and 272, y ends at 380, and
    // the ending starts at 326.
    addEnding(page, y - activityPitch / 2);
    // With no offset the page stays at its top, where the pack's card and introduction are.
    if (activities.startOffset > 0)
        list.scrollFreelyTo(activities.startOffset, menuScrollTime);

    // The reason passed here makes the home screen open the magazine's panel again.
    addBackButton(*this, game, [&game] { game.goHome(state::CameFrom::inflightMagazine); });
}

void InflightPuzzleMenu::addTopCard(Group& page)
{
    const state::MagazinePack& about = game_.journey.pack(pack_);
    // The card reaches from -553 to 3, and the first button starts at 56 - 55 = 1, so these two
    // overlap as the buttons do.
    addImage(page, "gfx/panels/inflightPanelTop.png", {pageWidth, 556}, {0, -275});
    addImage(page, rewards::packArt(pack_), pictureSize, {0, -352});
    addText(page, about.destination, {-textWidth / 2, -190}, ui::bold(44)).anchor = anchors::left;
    addParagraph(page, about.introText, -161, 100);
    addText(page, "Choose an Activity", {0, -24}, ui::bold(30));
}

void InflightPuzzleMenu::addActivity(Group& page, const MenuRow& activity, double y)
{
    // The button keeps this id by value, because the rows belong to a list that is gone once the
    // constructor ends.
    const PuzzleId puzzle{PuzzleKind::inflight, activity.number};
    // Each overlaps the next a little, so that no seam shows in the page.
    Button& button = ui::addButton(page,
                                   {.art = "gfx/btn/inflightButton.png",
                                    .size = {pageWidth, activityPitch + 2},
                                    .position = {0, y},
                                    .click = ui::Click::onRelease},
                                   [this, puzzle] { game_.openPuzzle(puzzle); });
    button.setLabel(activity.label, ui::bold(34));
    if (activity.isDone)
        addDoneMark(button, {194, 0});
}

void InflightPuzzleMenu::addEnding(Group& page, double top)
{
    const std::string& outro = game_.journey.pack(pack_).outroText;
    // A pack without closing words gets just a shadow to finish the page, with neither the second
    // picture nor a paragraph.
    if (outro.empty()) {
        addImage(page, "gfx/panels/inflightPanelShadow.png", {pageWidth, 24}, {0, top}).anchor =
            anchors::top;
        return;
    }
    addImage(page, "gfx/panels/inflightPanelBottom.png", {pageWidth, 460}, {0, top}).anchor =
        anchors::top;
    // The picture is placed by its centre, so it spans top + 27.5 to top + 288.5, and the
    // paragraph begins below it at top + 304.
    addImage(page, fmt::format("gfx/misc/inflightPicture{}b.jpg", pack_), pictureSize,
             {0, top + 158});
    addParagraph(page, outro, top + 304, 110);
}

} // namespace roamly::screens
