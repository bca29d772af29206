/*
 * Passes the finds of a selection to the counting star row, if the panel has one, and then to the
 * panel's own onFound. The row exists only after countWithStars has run, so a panel that keeps
 * count in another way leaves that call out.
 */
#include "puzzletypes/panels/panel.h"

#include "ui/game.h"

namespace roamly::puzzletypes {

Panel::Panel(Group& parent, const PanelSetting& setting) : Group(parent), setting_(setting) {}

void Panel::show(const Finds& finds, int foundCount, bool restoring)
{
    // The first find takes slot foundCount, so with 3 found before and two finds now, slots 3 and
    // 4 fill.
    for (std::size_t i = 0; stars_ && i < finds.size(); ++i)
        stars_->fill(foundCount + i);
    onFound(finds, restoring);
}

void Panel::countWithStars(StarStyle style, double blankAlpha)
{
    const int count = static_cast<int>(puzzle().answers().size());
    StarLayout layout = answerStarRow(style, count, puzzle().puzzleGrid);
    layout.blankAlpha = blankAlpha;
    stars_ = &addStarRow(std::move(layout));
}

StarRow& Panel::addStarRow(StarLayout layout)
{
    return add<StarRow>(game(), foundLayer(), std::move(layout));
}

Text& Panel::addHeading(std::string_view text, double y, double size, double width)
{
    return addText(*this, text, {0, y}, ui::bold(size, ui::colors::black, width));
}

FormFactor Panel::screenShape() const
{
    return game().variables.formFactorGlobal;
}

} // namespace roamly::puzzletypes
