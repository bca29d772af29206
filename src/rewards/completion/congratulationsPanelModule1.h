// The panel that closes the first solve of a regular puzzle. It counts up the leg's miles and flies
// the plane on; at the end of a route it hands over the city's postcard.
#pragma once

#include "rewards/completion/completionPanel.h"
#include "rewards/leg.h"
#include "ui/sceneName.h"

namespace roamly::rewards {

class FlightMap;

class FirstSolvePanel : public CompletionPanel {
public:
    /// Grants the leg of the open puzzle. The caller then moves the resume point on and saves.
    FirstSolvePanel(Group& parent, Game& game, int seconds, bool isRateable, GameData& gameData);

private:
    void addLines();
    void addCutouts();

    void runShow() override;
    void countMiles();
    void celebrateMiles();
    void popLines();
    void runArrivalShow();
    void showPostcard();
    void announceDestination(const state::Route& next);

    // In firstSolve/endings.cpp.
    void writeBackup();
    void chooseEnding();
    void askForRating();
    void leaveRating(ui::SceneName next);
    void offerArrivalButtons();
    void goOnward();
    void openNewTier();
    void endJourney();

    bool isLastPuzzle() const { return leg_.puzzle >= gameData_.maxPuzzles; }

    GameData& gameData_;
    Leg leg_;
    TierStanding standing_;
    bool endsInRating_;
    bool isInterstitialDue_;

    // From back to front.
    Group& card_ = add<Group>();
    Group& rating_ = add<Group>();
    Group& extras_ = add<Group>();

    Text* counter_ = nullptr;
    Text* headline_ = nullptr;
    Text* cityLine_ = nullptr;
    FlightMap* map_ = nullptr;
    Group* cutouts_ = nullptr;
};

} // namespace roamly::rewards
