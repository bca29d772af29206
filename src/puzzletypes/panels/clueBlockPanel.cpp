/*
 * Draws all open clues as one text and sets that text again after each batch of finds. During play
 * a read-out hides the block first, so the shortened text is set unseen and fades in when the
 * reading ends.
 */
#include "puzzletypes/panels/clueBlockPanel.h"

#include "puzzletypes/panels/clueReadout.h"

#include <fmt/core.h>

namespace roamly::puzzletypes {
namespace {

constexpr double blockY = -345;

TextStyle blockStyle(FormFactor shape)
{
    return ui::bold(shape == FormFactor::tablet ? 40 : 48, ui::colors::black, 460, Align::left);
}

} // namespace

ClueBlockPanel::ClueBlockPanel(Group& parent, const PanelSetting& setting)
    : Panel(parent, setting), clues_(openClues(puzzle().puzzleClues)),
      block_(addText(*this, blockText(clues_), {0, blockY}, blockStyle(screenShape())))
{
    countWithStars(StarStyle::growsWider);
}

void ClueBlockPanel::onFound(const Finds& finds, bool restoring)
{
    if (!restoring) {
        // The place counts in the puzzle's full list, which keeps its solved clues.
        const std::string& clue = puzzle().puzzleClues[finds.back().place];
        const Reading reading{
            .text = fmt::format("{}: {}", messageOf(finds), state::withoutMarker(clue)),
            .y = blockY,
            .fontSize = 45,
            .width = 475,
            .time = briefReadingDelay(clue)};
        foundLayer().add<ClueReadout>(block_, reading);
    }
    closeClues(clues_, finds);
    block_.setText(blockText(clues_));
}

} // namespace roamly::puzzletypes
