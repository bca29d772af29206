#include "core/sceneCatalog.h"

#include "core/gameScene/gameScene.h"
#include "screens/home/startScene.h"
#include "screens/reset.h"
#include "screens/tutorial/tutorialScene.h"

namespace roamly::core {

engine::Scene& addScene(Group& parent, Game& game, ui::SceneName name)
{
    using enum ui::SceneName;
    switch (name) {
    case startScene:
        return parent.add<screens::StartScene>(game);
    case gameScene:
        return addGameScene(parent, game);
    case tutorialScene:
        return parent.add<screens::TutorialScene>(game);
    case reset:
        return parent.add<screens::Reset>(game);
    default:
        break;
    }
    auto& scene = parent.add<engine::Scene>();
    scene.add<ui::Backdrop>(game, ui::FieldPlace::menu);
    return scene;
}

} // namespace roamly::core
