/*
 * Fills a scroll view with the open clues, either as one text for each clue or, for the block
 * kinds, as a single text. A find starts a read-out that hides the list's content, then the clue
 * is dropped, the content refilled and the list sent back to its top. The scroll view itself stays
 * for the panel's life, and only its children are replaced. Scroll events go through followList,
 * which decides whether the cues should react.
 */
#include "puzzletypes/panels/clueListPanel.h"

#include "puzzletypes/panels/clueReadout.h"
#include "ui/game.h"

#include <algorithm>

namespace roamly::puzzletypes {
namespace {

constexpr double clueWidth = 475;
constexpr std::size_t markerBytes = 2;

/// The list leaves room for as many rows of stars as there are.
double listHeightFor(std::size_t answers)
{
    // The height does not simply fall as the count rises: 208 up to 13, 196 up to 30, 202 up to
    // 36, and 205 beyond.
    if (answers <= 13)
        return 208;
    return answers <= 30 ? 196 : answers <= 36 ? 202 : 205;
}

Reading readingOf(const std::string& clue)
{
    return {.text = std::string(state::withoutMarker(clue)),
            .y = -365,
            .fontSize = 40,
            .width = clueWidth,
            .time = readingDelay(clue)};
}

} // namespace

ClueListPanel::ClueListPanel(Group& parent, const PanelSetting& setting, ClueList kind)
    : Panel(parent, setting), kind_(kind), clues_(openClues(puzzle().puzzleClues))
{
    const engine::ScrollOptions options = listOptions();
    list_ = &add<engine::ScrollView>(options);
    list_->onScroll = [this](auto event) { followList(event); };
    fillList();
    if (!isBlock())
        revealList(*list_, clues_.size());

    if (kind == ClueList::aboutCountry)
        addEmblem(puzzle().country, "UnitedNations", {158, 125}, {-150, -50});
    if (kind == ClueList::aboutSubject)
        addEmblem(puzzle().logo, "logo1", {158, 158}, {-148, -15});
    countWithStars(isBlock() ? StarStyle::shrinks : StarStyle::upToTwoRows);

    cues_ = &add<ScrollCues>(options.window);
    // The arrow and the hint show at first even if the list is short.
    cues_->downButton.alpha = cues_->scrollForClues.alpha = 1;
}

bool ClueListPanel::isBlock() const
{
    return kind_ == ClueList::aboutCountry || kind_ == ClueList::aboutSubject;
}

engine::ScrollOptions ClueListPanel::listOptions() const
{
    const double inset = ui::topInset(screenShape());
    const double height = isBlock() ? 226 : listHeightFor(clues_.size());
    // The inset raises the top and adds the same to the height, so the lower edge stays where it
    // was. With a height of 208 it lies at -252 for any inset.
    return {.window = kind_ == ClueList::aboutSubject ? listWindow(-458, height)
                                                      : listWindow(-460 - inset, height + inset),
            .topPadding = 10,
            .bottomPadding = 20,
            .hasScrollBar = isBlock(),
            .softEdge = listSoftEdge};
}

void ClueListPanel::addEmblem(const std::string& stem, const std::string& fallback, Size size,
                              Point position)
{
    const auto fileOf = [](const std::string& name) { return "gfx/misc/flags/" + name + ".png"; };
    // A puzzle may name an emblem that has no image file, and then the fallback is drawn.
    const bool isShipped = game().platform.files.exists(fileOf(stem));
    addImage(*this, fileOf(isShipped ? stem : fallback), size, position);
}

void ClueListPanel::fillList()
{
    const double size = screenShape() == FormFactor::tablet ? 30 : 38;
    // The lines start where a centred column would, and wrap short of the arrows.
    const double left = -clueWidth / 2;
    // Cutting the right side alone moves the centre. If listLineEnd were 200, the box would be
    // 437.5 wide and centred at -18.75.
    const double right = std::min(-left, listLineEnd);
    double top = 0;
    // Each text hangs from the running top and pushes it down by its wrapped height, so a clue of
    // three lines moves the next one further than a clue of one.
    const auto append = [&](const std::string& lines) {
        Text& text = addText(list_->content(), lines, {(left + right) / 2, top},
                             ui::bold(size, ui::colors::black, right - left, Align::left));
        text.anchor = anchors::top;
        top += text.height();
    };

    // The list is always drawn from scratch, so what was there must go first.
    list_->content().removeChildren();
    if (isBlock()) {
        append(blockText(clues_));
        return;
    }
    for (const auto& [place, clue] : clues_)
        append(clue);
}

void ClueListPanel::followList(engine::ScrollEvent event)
{
    // A short list leaves its cues alone, except that a touch on a plain one still counts, since
    // the hint is showing there.
    const bool dismissesHint = kind_ == ClueList::plain && event == engine::ScrollEvent::touched;
    if (clues_.size() > shortList || dismissesHint)
        cues_->follow(event);
}

void ClueListPanel::onFound(const Finds& finds, bool restoring)
{
    // A restored puzzle has nothing to read out. In play the read-out starts first, so that the
    // refill below happens while the content is hidden.
    if (restoring)
        cues_->fadeHintOut(1000ms);
    else
        readOut(finds);

    closeClues(clues_, finds);
    // In a block, an open clue shorter than a marker is dropped as well and no longer counts
    // towards the length of the list.
    if (isBlock())
        std::erase_if(clues_, [](const auto& open) { return open.second.size() < markerBytes; });
    fillList();
    // The old offset belonged to a longer list.
    list_->scrollTo(0);
}

void ClueListPanel::readOut(const Finds& finds)
{
    const Reading first = readingOf(puzzle().puzzleClues[finds.front().place]);
    const Reading last = readingOf(puzzle().puzzleClues[finds.back().place]);
    // The other kinds read out the last find alone, even if there are several.
    const bool readsBoth = kind_ == ClueList::withDoubles && finds.size() > 1;

    Reading reading = last;
    if (readsBoth) {
        reading.text = first.text + " AND...";
        // Both clues share one read-out. Two clues of 40 bytes take 3500 ms each, so it lasts 7000
        // ms; the text changes at 3000 ms and leaves the second clue 4000 ms.
        reading.time += first.time;
    }
    // Only the content hides, so that the touch that ends the read-out can go on to drag the list.
    auto& clueReadout = foundLayer().add<ClueReadout>(list_->content(), reading);
    if (readsBoth)
        clueReadout.changeTextAfter(first.time - 500ms, last.text);

    cues_->fadeHintOut();
    cues_->settleArrows();
    cues_->fadeArrows(0);
    // The arrows return dimmed when the list starts to fade in, one fade after the reading time.
    cues_->fadeArrows(ScrollCues::dimmed, reading.time + ClueReadout::fadeTime);
}

} // namespace roamly::puzzletypes
