/*
 * Shows the tiers from the second on and leads to the perks of the one tapped. A badge marks the
 * highest tier reached while the saved flag for new puzzles is set, and opening that tier clears
 * the flag.
 */
#include "screens/menus/tierMenu.h"

#include "ui/effects.h"
#include "ui/game.h"

namespace roamly::screens {
namespace {

void addNewPuzzlesBadge(Group& list, Point position)
{
    constexpr Size restSize{96, 96};
    Image& badge = addImage(list, "gfx/btn/newBonusLevelsBadge.png", restSize, position);
    ui::beatTwice(badge, {100, 100}, restSize, 1000ms);
}

} // namespace

TierMenu::TierMenu(Group& parent, Game& game)
    : MenuScene(parent, game, {.backTo = ui::SceneName::startScene})
{
    addHeading("Frequent Flyer level",
               theme() == Theme::classic ? ui::colors::black : ui::colors::yellow);
    present(listTiers(game.journey, gameData_));
    lockNotice_ = &add<ui::DropNotice>("gfx/panels/needMoreMiles.png", 3000ms);
}

bool TierMenu::hasNewPuzzles(int tier) const
{
    // gameData_ is the copy from entry, so clearing the saved flag does not change the answer
    // until the menu is built again.
    return gameData_.settings.newFFPuzzles && tier == gameData_.settings.frequentFlyerTier;
}

void TierMenu::dressRow(Button& button, const MenuRow& row)
{
    labelRow(button, row.label);
    if (hasNewPuzzles(row.number))
        addNewPuzzlesBadge(list_->content(), button.position + Point{220, 0});
}

void TierMenu::choose(const MenuRow& row)
{
    if (row.isLocked) {
        lockNotice_->show();
        return;
    }
    if (hasNewPuzzles(row.number))
        game_.records.update([](GameData& saved) { saved.settings.newFFPuzzles = false; });
    // Set before the scene change, because PerkMenu reads it in its constructor.
    game_.variables.tierNumberGlobal = row.number;
    game_.goTo(ui::SceneName::perkMenu);
}

} // namespace roamly::screens
