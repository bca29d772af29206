/*
 * Shows the legs of one route, whose number must be in puzzlePackNumberGlobal before entry, as
 * CityMenu sees to. A tap opens the leg's puzzle, or drops a notice if the leg is locked.
 */
#include "screens/menus/puzzleMenu.h"

#include "state/text.h"
#include "ui/game.h"

namespace roamly::screens {

PuzzleMenu::PuzzleMenu(Group& parent, Game& game)
    : MenuScene(parent, game, {.backTo = ui::SceneName::cityMenu, .houseAdSize = {400, 110}})
{
    const int route = game.variables.puzzlePackNumberGlobal;
    addHeading("Pick a leg of your flight", headingColor());
    addSideLabel("Destination: " + state::upperCased(game.journey.route(route).endCity),
                 theme() == Theme::classic ? ui::colors::white : ui::colors::black);
    present(listLegs(game.journey, gameData_, route));
    // Can follow present(), since choose() reads it on a tap and not while rows are built.
    lockNotice_ = &add<ui::DropNotice>("gfx/panels/previousLeg.png");
}

void PuzzleMenu::dressRow(Button& button, const MenuRow& row)
{
    // These lie on the list and not on the button, so that a locked leg stays easy to read.
    const auto write = [&](std::string_view words, double x) -> Text& {
        return addText(list_->content(), words, button.position + Point{x, -2},
                       ui::bold(34, ui::colors::white));
    };
    // This is the puzzle's number in the whole journey: the first leg after puzzle 10 shows 11.
    write(std::to_string(row.number), -143);
    write(row.label, -84).anchor = anchors::left;
}

void PuzzleMenu::choose(const MenuRow& row)
{
    if (row.isLocked)
        lockNotice_->show();
    else
        game_.openPuzzle({PuzzleKind::regular, row.number});
}

} // namespace roamly::screens
