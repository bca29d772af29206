// Finding one's way about the home screen.
#pragma once

#include "driver/gestures.h"
#include "play/support/player.h"

namespace roamly::play {

inline constexpr const char* playCard = "playPanelLabel.png";
inline constexpr const char* frequentFlyerCard = "frequentFlyerPanelLabel2.png";
inline constexpr const char* morePuzzlesCard = "morePuzzlesPanelLabel.png";
inline constexpr const char* storeCard = "storeEtcPanelLabel.png";

/// Pulls up a card of a home screen that has just been entered, and presses one of its buttons.
inline void pressOnCard(Player& player, std::string_view card, std::string_view button)
{
    player.wait(1500ms);
    player.tapAndWait(card);
    player.tapAndWait(button);
}

/// From the settings panel.
inline void openKeypad(Player& player)
{
    for (int tap = 0; tap < 10; ++tap) {
        ASSERT_FALSE(player.sees("restoreLabel.png"));
        player.tapAt(driver::keypadSpot);
    }
}

} // namespace roamly::play
