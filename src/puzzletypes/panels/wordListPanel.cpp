/*
 * Lists the answers in two columns of a scrolling window and counts them with a shrinking star
 * row. The constructor fills the list before it runs the reveal, whose length depends on the
 * number of words. Found words stay in place and change their look, so words_ must keep the order
 * of the puzzle's answers.
 */
#include "puzzletypes/panels/wordListPanel.h"

#include <algorithm>

namespace roamly::puzzletypes {
namespace {

constexpr double textSize = 44;
/// The left edges of the two columns.
constexpr double columnLeft[] = {-250, 25};
constexpr double columnWidth = 270;
constexpr double smallestText = 21;
constexpr double firstRowY = 75;
constexpr double rowPitch = 53;
constexpr double scrollingPerRow = 62;
constexpr std::size_t wordsInView = 6;

Rect windowOfList()
{
    return listWindow(-458, 226);
}

} // namespace

WordListPanel::WordListPanel(Group& parent, const PanelSetting& setting) : Panel(parent, setting)
{
    const Rect window = windowOfList();
    auto& puzzleClueDisplayScroll = add<engine::ScrollView>(
        engine::ScrollOptions{.window = window, .bottomPadding = 50, .softEdge = listSoftEdge});
    fill(puzzleClueDisplayScroll);
    revealList(puzzleClueDisplayScroll, words_.size());
    countWithStars(StarStyle::shrinks);

    cues_ = &add<ScrollCues>(window);
    if (words_.size() > wordsInView)
        cues_->downButton.alpha = cues_->scrollForClues.alpha = 1;
    // Lists of five or six words get no cues at the start, but their arrows still answer to
    // scrolling.
    if (words_.size() > shortList)
        puzzleClueDisplayScroll.onScroll = [this](auto event) { cues_->follow(event); };
}

void WordListPanel::fill(engine::ScrollView& list)
{
    addText(list.content(), puzzle().puzzleText, {0, 20},
            ui::bold(textSize, ui::colors::black, 500));
    // A word of the right column that would run into the arrows is set smaller.
    const double widths[] = {columnWidth, std::min(columnWidth, listLineEnd - columnLeft[1])};
    for (const std::string& answer : puzzle().puzzleAnswers) {
        // Words fill the rows from left to right: the seventh, at index 6, opens row 3 in the left
        // column.
        const int row = static_cast<int>(words_.size() / 2);
        const std::size_t column = words_.size() % 2;
        const double width = widths[column];
        const Point centre{columnLeft[column] + width / 2, firstRowY + row * rowPitch};
        Text& word = addText(list.content(), answer, centre,
                             ui::bold(textSize, ui::colors::yellow, width, Align::left));
        word.shrinkToFit({width, rowPitch}, smallestText);
        words_.push_back(&word);
        // Grows with the rows, so seven words in four rows make the content 248 high.
        list.setContentHeight((row + 1) * scrollingPerRow);
    }
}

void WordListPanel::onFound(const Finds& finds, bool /*restoring*/)
{
    for (const Find& find : finds) {
        // A find's place is used as the index into words_.
        Text& word = *words_[find.place];
        word.setText(find.word);
        word.color = ui::colors::white;
        word.alpha = 0.5;
    }
    cues_->fadeHintOut();
}

} // namespace roamly::puzzletypes
