/*
 * Deals the clues into two columns, left and right in turn, and keeps a pointer to each text in
 * clue order. Solved clues stay in clues_, so a find's place remains a valid index throughout. A
 * find makes its clue swell, swaps in the answer while it is large, then shrinks and dims it.
 */
#include "puzzletypes/panels/clueColumnsPanel.h"

#include "ui/pop.h"

namespace roamly::puzzletypes {
namespace {

constexpr double textSize = 44;
constexpr double columnX = 175;
constexpr double columnWidth = 310;
constexpr double rowPitch = 45;

struct Heights {
    double heading;
    double firstRow;
};

/// Fewer clues stand lower, nearer the stars.
Heights heightsFor(std::size_t clues)
{
    // The first row moves so that the last one ends at a similar height. Eight clues make four
    // rows and end at -288 + 135 = -153; four clues make two and end at -198 + 45 = -153.
    if (clues >= 7)
        return {.heading = -390, .firstRow = -288};
    if (clues >= 5)
        return {.heading = -370, .firstRow = -255};
    return {.heading = -340, .firstRow = -198};
}

} // namespace

ClueColumnsPanel::ClueColumnsPanel(Group& parent, const PanelSetting& setting)
    : Panel(parent, setting)
{
    const Heights heights = heightsFor(puzzle().puzzleClues.size());
    addHeading(puzzle().puzzleText, heights.heading, textSize);
    for (const std::string& clue : puzzle().puzzleClues) {
        // The count before the push is this clue's index: index 2 goes to the left of row 1, index
        // 3 to its right.
        const bool isLeft = clues_.size() % 2 == 0;
        const int row = static_cast<int>(clues_.size() / 2);
        const Point centre{isLeft ? -columnX : columnX, heights.firstRow + row * rowPitch};
        // Both columns align towards the middle, leaving a gap of 40 between their inner edges at
        // -20 and 20.
        const Align align = isLeft ? Align::right : Align::left;
        clues_.push_back(&addText(*this, clue, centre,
                                  ui::bold(textSize, ui::colors::yellow, columnWidth, align)));
    }
    countWithStars(StarStyle::growsWider);
}

void ClueColumnsPanel::onFound(const Finds& finds, bool /*restoring*/)
{
    for (const Find& find : finds) {
        Text& clue = *clues_[find.place];
        ui::pop(clue, {.peakSize = 50,
                       .restSize = textSize,
                       .growTime = 250ms,
                       .settleAt = 1600ms,
                       .room = ui::roomBelowTopBar(game()),
                       .turnsInto = find.word});
        // The swap at 950 ms falls between the end of the growth at 250 ms and the start of the
        // settling at 1600 ms, when the fade begins too.
        clue.after(950ms, [&clue, answer = find.word] {
            clue.color = ui::colors::white;
            clue.setText(answer);
        });
        clue.animate(200ms).delayed(1600ms).fadeTo(0.5);
    }
}

} // namespace roamly::puzzletypes
