/*
 * Builds the scene that belongs to a name, inside the given group. `startUp` hands this function
 * to the `Game`, so a change of scene can be asked for by name, without the header of the scene's
 * class.
 */
#include "core/sceneCatalog.h"

#include "core/gameScene/gameScene.h"
#include "screens/home/startScene.h"
#include "screens/launch/loadingScene.h"
#include "screens/magazine/inflightPuzzleMenu.h"
#include "screens/menus/cityMenu.h"
#include "screens/menus/perkMenu.h"
#include "screens/menus/puzzleMenu.h"
#include "screens/menus/tierMenu.h"
#include "screens/reset.h"
#include "screens/tutorial/tutorialScene.h"

#include <stdexcept>

namespace roamly::core {

engine::Scene& addScene(Group& parent, Game& game, ui::SceneName name)
{
    using enum ui::SceneName;
    // There is no `default`, so a compiler can warn about a name without a case. A new scene needs
    // its case here.
    switch (name) {
    case loadingScene:
        return parent.add<screens::LoadingScene>(game);
    case startScene:
        return parent.add<screens::StartScene>(game);
    case gameScene:
        return addGameScene(parent, game);
    case tutorialScene:
        return parent.add<screens::TutorialScene>(game);
    case reset:
        return parent.add<screens::Reset>(game);
    case cityMenu:
        return parent.add<screens::CityMenu>(game);
    case puzzleMenu:
        return parent.add<screens::PuzzleMenu>(game);
    case tierMenu:
        return parent.add<screens::TierMenu>(game);
    case perkMenu:
        return parent.add<screens::PerkMenu>(game);
    case inflightPuzzleMenu:
        return parent.add<screens::InflightPuzzleMenu>(game);
    }
    // Only a value outside the cases gets here. A reference must refer to some scene, so there is
    // nothing to return.
    throw std::invalid_argument("No such scene");
}

} // namespace roamly::core
