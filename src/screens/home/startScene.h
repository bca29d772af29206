#pragma once

#include "engine/director.h"
#include "platform/application.h"
#include "screens/home/cardStack.h"
#include "state/gameData.h"

namespace roamly::ui {
class Backdrop;
}

namespace roamly::screens {

class DailyGamesPanel;

/// The home screen: the hub from which every part of the game is reached.
class StartScene : public engine::Scene {
public:
    StartScene(Group& parent, Game& game);

private:
    /// Where the panels go, back to front.
    struct Layers {
        Group& greetings;
        Group& endOfJourney;
        Group& store;
        Group& settings;
        Group& magazine;
        Group& consent;
        Group& about;
    };

    Layers addLayers();
    void addBadges();
    void actOnReturnReason();
    void offerDailyMiles();
    void announceNewVersion();

    void hear(platform::SystemEvent event);
    void press(HomeButton button);
    void resumeFlight();
    void openMagazine();
    void openStore();
    void openSettings();
    void refreshRecord();

    Game& game_;
    GameData gameData_;
    /// A panel has been open that saves the record behind this screen's back.
    bool mustRereadRecord_ = false;

    ui::Backdrop& backdrop_;
    CardStack& cards_;
    DailyGamesPanel& dailyGames_;
    Layers layers_;
    Ref<Image> magazineBadge_;
};

} // namespace roamly::screens
