#pragma once

#include "engine/director.h"
#include "platform/application.h"
#include "screens/home/cardStack.h"
#include "state/gameData.h"

namespace roamly::ui {
class Backdrop;
class SlidingPanel;
} // namespace roamly::ui

namespace roamly::screens {

class DailyGamesPanel;

/// The home screen: the hub from which every part of the game is reached.
class StartScene : public engine::Scene {
public:
    StartScene(Group& parent, Game& game);

private:
    /// Where the panels go, back to front.
    struct Layers {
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
    void askForConsent();
    void offerDailyMiles();
    void announceNewVersion();

    void hear(platform::SystemEvent event);
    void press(HomeButton button);
    void resumeFlight();
    void openMagazine();
    void openStore();

    Game& game_;
    /// The panels save the record behind this screen's back, so each action reads it again.
    GameData gameData_;

    ui::Backdrop& backdrop_;
    CardStack& cards_;
    DailyGamesPanel& dailyGames_;
    ui::SlidingPanel& crashNotice_;
    Layers layers_;
    Ref<Image> magazineBadge_;
};

} // namespace roamly::screens
