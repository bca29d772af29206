#include "puzzletypes/panels/wordListPanel.h"

namespace roamly::puzzletypes {
namespace {

constexpr double textSize = 44;
constexpr double columnX[] = {-115, 160};
constexpr double columnWidth = 270;
constexpr double firstRowY = 75;
constexpr double rowPitch = 53;
constexpr double scrollingPerRow = 62;
constexpr double arrowX = 232;
constexpr std::size_t wordsInView = 6;

} // namespace

WordListPanel::WordListPanel(Group& parent, const PanelSetting& setting) : Panel(parent, setting)
{
    const Rect window = listWindow(-458, 226);
    auto& puzzleClueDisplayScroll = add<engine::ScrollView>(
        engine::ScrollOptions{.window = window, .bottomPadding = 50, .softEdge = listSoftEdge});
    fill(puzzleClueDisplayScroll);
    revealList(puzzleClueDisplayScroll, words_.size());
    countWithStars(StarStyle::shrinks);

    cues_ = &add<ScrollCues>(window, arrowX);
    if (words_.size() > wordsInView)
        cues_->downButton.alpha = cues_->scrollForClues.alpha = 1;
    if (words_.size() > shortList)
        puzzleClueDisplayScroll.onScroll = [this](auto event) { cues_->follow(event); };
}

void WordListPanel::fill(engine::ScrollView& list)
{
    addText(list.content(), puzzle().puzzleText, {0, 20},
            ui::bold(textSize, ui::colors::black, 500));
    const TextStyle style = ui::bold(textSize, ui::colors::yellow, columnWidth, Align::left);
    for (const std::string& answer : puzzle().puzzleAnswers) {
        const int row = static_cast<int>(words_.size() / 2);
        const Point centre{columnX[words_.size() % 2], firstRowY + row * rowPitch};
        words_.push_back(&addText(list.content(), answer, centre, style));
        list.setContentHeight((row + 1) * scrollingPerRow);
    }
}

void WordListPanel::onFound(const Finds& finds, bool /*restoring*/)
{
    for (const Find& find : finds) {
        Text& word = *words_[find.place];
        word.setText(find.word);
        word.color = ui::colors::white;
        word.alpha = 0.5;
    }
    cues_->fadeHintOut();
}

} // namespace roamly::puzzletypes
