/*
 * Shows one tier's bonus puzzles and opens the one tapped. tierNumberGlobal must be set before the
 * scene is entered, as TierMenu does.
 */
#include "screens/menus/perkMenu.h"

#include "state/text.h"
#include "ui/game.h"

namespace roamly::screens {

PerkMenu::PerkMenu(Group& parent, Game& game)
    : MenuScene(parent, game, {.backTo = ui::SceneName::tierMenu})
{
    const int tier = game.variables.tierNumberGlobal;
    addHeading("Select a perk", theme() == Theme::classic ? ui::colors::black : ui::colors::yellow);
    addSideLabel("Tier: " + state::upperCased(game.journey.tier(tier).frequentFlyerTierName),
                 ui::colors::white);
    present(listPerks(game.journey, gameData_, tier));
}

void PerkMenu::choose(const MenuRow& row)
{
    // The number runs on across tiers, so the tier need not be passed along.
    game_.openPuzzle({PuzzleKind::bonus, row.number});
}

} // namespace roamly::screens
