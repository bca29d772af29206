// What the screens share of the tools that the support team talks a player through.
#pragma once

#include "state/restoreCode.h"
#include "ui/game.h"

namespace roamly::screens {

/// Runs an action at every `taps`-th touch that ends on an object.
inline void onRepeatedTaps(Object& target, int taps, Action action)
{
    // Shared, because a listener is copied to be called.
    const auto count = std::make_shared<int>(0);
    target.takesRepeats = true;
    target.onTouch([=](const Touch& touch) {
        if (touch.phase == TouchPhase::ended && ++*count % taps == 0)
            action();
        return true;
    });
}

/// The player's restore code, which is also printed for a support team that has only the log.
inline std::string restoreCodeOf(const Game& game, const GameData& gameData)
{
    std::string restoreCode = state::buildRestoreCode(gameData, game.hints.get());
    game.print("restoreCode = " + restoreCode);
    return restoreCode;
}

/// Warns what a rebuild does. `onConfirmed` runs if the player presses the button so labelled.
inline void confirmRebuild(Game& game, Object& owner, const std::string& label, Action onConfirmed)
{
    constexpr int confirmButton = 2;
    const platform::Alert question{
        "Rebuild Player Database",
        "Pressing '" + label +
            "' will quit the app. When you relaunch the app, the player database will "
            "be rebuilt. Only do this if you been having problems with the app crashing.",
        {"Cancel", label}};
    game.showAlert(owner, question, [onConfirmed = std::move(onConfirmed)](int button) {
        if (button == confirmButton)
            onConfirmed();
    });
}

/// Empties the game record and quits, so that the next start rebuilds it from the backup.
inline void quitAndRebuild(Game& game)
{
    game.records.forceRebuild();
    game.platform.native.requestExit();
}

} // namespace roamly::screens
