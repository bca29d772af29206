#pragma once

#include "engine/director.h"
#include "screens/launch/launchLayout.h"
#include "state/gameData.h"
#include "ui/vocabulary.h"

namespace roamly::screens {

/// The launch screen: the maker's logo, then a postcard and a short flight while today's puzzles
/// are fetched. Its coin and its panel each hide a support gesture.
class LoadingScene : public engine::Scene {
public:
    LoadingScene(Group& parent, Game& game);

private:
    void addPostcard(const std::string& city);
    void addPanel(const std::string& country);
    void addFlight();
    void addMakersLogo();
    void checkDateDownloadDaily();

    Game& game_;
    const GameData gameData_;
    const LaunchLayout layout_;
};

} // namespace roamly::screens
