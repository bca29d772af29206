/*
 * Builds the shared pieces of a menu page: the list's window, the back button and the rows. A row
 * takes two steps, a blank button and then its words, so that a menu can write its own. Locked
 * rows are dimmed but not disabled, which leaves the answer to onTap.
 */
#include "screens/menus/menuParts.h"

#include "ui/buttons.h"
#include "ui/game.h"

namespace roamly::screens {
namespace {

constexpr Size rowSize{400, 70};

} // namespace

Rect listWindow(const Game& game, double bottom, double height)
{
    // The bottom stays put, so the inset extends the window upwards: a bottom of 435, a height of
    // 900 and an inset of 40 give a top of -505.
    const double fullHeight = height + ui::topInset(game.variables.formFactorGlobal);
    return {-ui::contentSize.width / 2, bottom - fullHeight, ui::contentSize.width, fullHeight};
}

double headingY(const Game& game)
{
    return ui::topBarY(game.variables.formFactorGlobal);
}

void addBackButton(Group& parent, const Game& game, Action goBack)
{
    ui::addButton(parent, {"gfx/btn/backButton.png", {90, 90}, {-235, headingY(game)}},
                  std::move(goBack));
}

void addDoneMark(Group& parent, Point position)
{
    addImage(parent, "gfx/misc/greenCheck.png", {44, 44}, position);
}

Button& addRowButton(Group& parent, const MenuRow& row, Point position, Action onTap)
{
    // A dark ground keeps the scenery from showing through a dimmed row's words.
    if (row.isLocked) {
        // Added before the button to lie beneath it, and 8 smaller each way to stay within its
        // outline.
        addRect(parent, {rowSize.width - 8, rowSize.height - 8}, position - Point{0, 1},
                {.fill = ui::colors::navy.faded(0.8), .cornerRadius = 18});
    }
    Button& button = ui::addButton(parent,
                                   {.art = ui::menuButtonArt(row.color),
                                    .size = rowSize,
                                    .position = position,
                                    .click = ui::Click::onRelease},
                                   std::move(onTap));
    button.alpha = row.isLocked ? 0.5 : 1;
    return button;
}

void labelRow(Button& button, std::string_view label)
{
    button.setLabel(label, ui::bold(36, ui::colors::white))
        .shrinkToFit({rowSize.width - 36, rowSize.height}, 22);
}

} // namespace roamly::screens
