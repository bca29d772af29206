/*
 * Stacks the categories from the top down, each with a title over its own row of stars, and ties
 * every answer to the row of its category. The add methods hand the next free height from one
 * category to the next. A find then goes through rowOfAnswer_ to its row, fills a star there, and
 * fades the title once the row is full.
 */
#include "puzzletypes/panels/categoryPanel.h"

#include "ui/pop.h"

namespace roamly::puzzletypes {
namespace {

constexpr Size starSize{28, 27};
constexpr double starSpacing = 33;
constexpr double oneLineTitleSize = 38;

} // namespace

CategoryPanel::CategoryPanel(Group& parent, const PanelSetting& setting, Titles titles)
    : Panel(parent, setting), titles_(titles)
{
    const double inset = screenShape() == FormFactor::tablet ? 0 : 11;
    double y = (titles == Titles::oneLine ? -438 : -450) - inset;
    // The categories must come in the order of the puzzle's answers, because the rows are later
    // looked up by place.
    for (const state::Category& category : puzzle().categories)
        y = titles == Titles::oneLine ? addOneLine(category, y) : addWrapping(category, y);
}

double CategoryPanel::addOneLine(const state::Category& category, double y)
{
    Text& title = addHeading(category.title, y, oneLineTitleSize, 780);
    const double line = y + 32;
    addRow(category, title, {.sparkleLine = line}, line);
    return y + 68;
}

double CategoryPanel::addWrapping(const state::Category& category, double top)
{
    Text& title = addHeading(category.title, top, 30, 510);
    // Hung from its top edge, a title grows downwards as it wraps, and its measured height tells
    // where the stars go.
    title.anchor = anchors::top;
    const double starsTop = top + title.height();
    addRow(category, title, {.sparkleLine = starsTop, .sparklesHang = true},
           starsTop + starSize.height / 2);
    return starsTop + starSize.height;
}

void CategoryPanel::addRow(const state::Category& category, Text& title, StarLayout stars, double y)
{
    stars.blank = stars.star = starSize;
    stars.addRow(static_cast<int>(category.answers.size()), starSpacing, y);
    const Row row{&title, &addStarRow(std::move(stars))};
    // One copy of the row for each answer. With categories of 3 and 4 answers, places 0 to 2 lead
    // to the first row and 3 to 6 to the second.
    rowOfAnswer_.insert(rowOfAnswer_.end(), category.answers.size(), row);
}

void CategoryPanel::onFound(const Finds& finds, bool /*restoring*/)
{
    for (const Find& find : finds) {
        const Row& row = rowOfAnswer_[find.place];
        // Stars fill in the order of finding, whichever answer of the category it was. The star
        // must be filled before the test, or the last find would not complete the row.
        row.stars->fillNext();
        if (row.stars->isFull())
            markComplete(*row.title);
    }
}

void CategoryPanel::markComplete(Text& title) const
{
    if (titles_ == Titles::oneLine) {
        ui::pop(title, {.peakSize = 50,
                        .restSize = oneLineTitleSize,
                        .growTime = 300ms,
                        .settleAt = 450ms,
                        .settleTime = 300ms,
                        .delay = 400ms,
                        .room = ui::roomBelowTopBar(game())});
    }
    // The wait of 850 ms is the pop's delay of 400 plus its settleAt of 450, so a large title
    // fades as it settles. Wrapping titles skip the pop but keep the wait.
    title.animate(350ms).delayed(850ms).fadeTo(0.3);
}

} // namespace roamly::puzzletypes
