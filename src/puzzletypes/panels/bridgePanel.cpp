/*
 * Shows the open bridges as rows in a scroll view and builds that view anew after each batch of
 * finds. The finds are first taken out of bridges_, then replaceList draws what is left, and
 * readOut hides the new list while it shows the solved bridge. The scroll cues outlive these lists
 * and are told of scrolling through a handler that each long list is given. Whether the list
 * counts as long is worked out from bridges_ each time, so it can change as the puzzle is solved.
 */
#include "puzzletypes/panels/bridgePanel.h"

#include "puzzletypes/panels/clueReadout.h"

#include <algorithm>
#include <fmt/core.h>

namespace roamly::puzzletypes {
namespace {

constexpr double listTop = -458;
constexpr double listHeight = 226;
constexpr double firstRowY = 50;
constexpr double rowPitch = 52;
/// Where each word meets the blanks; a word reaches out from there.
constexpr double wordStartX = 98;
constexpr Size wordBox{190, 60};
constexpr Milliseconds readingTime = 2300ms;

void addWord(Group& rows, const std::string& word, double width, Point centre, Align align)
{
    Text& text = addText(rows, word, centre, ui::bold(38, ui::colors::black, width, align));
    // A word too long for its box would wrap into the next row.
    text.shrinkToFit({width, wordBox.height}, 21);
}

void addBridge(Group& rows, const state::Bridge& bridge, double wordWidth, double y)
{
    // The box is centred half its width beyond wordStartX, so its inner edge stays put whatever
    // the width. A box of 190 is centred at 193 and spans 98 to 288, mirrored on the left.
    const double wordX = wordStartX + wordWidth / 2;
    addWord(rows, bridge.left, wordWidth, {-wordX, y}, Align::right);
    addImage(rows, "gfx/misc/blanksAndPipe.png", {180, 39}, {0, y});
    addWord(rows, bridge.right, wordWidth, {wordX, y}, Align::left);
}

} // namespace

BridgePanel::BridgePanel(Group& parent, const PanelSetting& setting)
    : Panel(parent, setting), bridges_(openClues(puzzle().bridges))
{
    // The cues are added after the list, so that they lie over it.
    replaceList(false);
    countWithStars(StarStyle::shrinks);
    cues_ = &add<ScrollCues>(listWindow(listTop, listHeight));
    if (scrolls())
        cues_->upButton.alpha = cues_->downButton.alpha = cues_->scrollForClues.alpha = 1;
}

void BridgePanel::replaceList(bool hasScrollBar)
{
    // There is no list yet when the constructor calls this.
    if (list_)
        list_->remove();
    list_ =
        &add<engine::ScrollView>(engine::ScrollOptions{.window = listWindow(listTop, listHeight),
                                                       .bottomPadding = 40,
                                                       .hasScrollBar = hasScrollBar,
                                                       .softEdge = listSoftEdge});
    // A rebuilt list is the newest child and would otherwise cover the cues and stars.
    list_->toBack();
    if (scrolls())
        list_->onScroll = [this](auto event) { cues_->follow(event); };

    // The words on both sides reach no further out than the arrows leave room for on the right.
    const double wordWidth = std::min(wordBox.width, listLineEnd - wordStartX);
    double y = firstRowY;
    for (const auto& [place, bridge] : bridges_) {
        addBridge(list_->content(), bridge, wordWidth, y);
        y += rowPitch;
    }
}

void BridgePanel::onFound(const Finds& finds, bool restoring)
{
    // The order matters: the list is drawn from what is left in bridges_, and the read-out must
    // hide the new list, not the one just removed.
    closeClues(bridges_, finds);
    replaceList(true);
    if (!restoring)
        readOut(finds);

    cues_->fadeHintOut();
    cues_->settleArrows();
    cues_->upButton.alpha = cues_->downButton.alpha = 0;
    if (scrolls()) {
        // The arrow comes back dimmed after 2300 + 200 = 2500 ms, the moment at which the read-out
        // lets the list fade in again.
        cues_->downButton.animate(ScrollCues::fadeTime)
            .delayed(readingTime + ClueReadout::fadeTime)
            .fadeTo(ScrollCues::dimmed);
    }
}

void BridgePanel::readOut(const Finds& finds)
{
    // Looks in the puzzle's own list, because the solved bridge has already left bridges_. Of
    // several finds, the last one supplies the two outer words.
    const state::Bridge& bridge = puzzle().bridges[finds.back().place];
    // The answer appears twice: FIRE and SHOP around WORK read "FIRE WORK" over "WORK SHOP".
    const Reading reading{
        .text = fmt::format("{0} {1}\n{1} {2}", bridge.left, messageOf(finds), bridge.right),
        .y = -300,
        .fontSize = 45,
        .width = 510,
        .time = readingTime};
    foundLayer().add<ClueReadout>(list_->content(), reading);
}

} // namespace roamly::puzzletypes
