// House ads: the maker's other games, and the merchandise for a player who has them all.
// A game is named by its key: "qngl", "skg", "snk", "brmx" or "brm".
#pragma once

#include "ads/adKind.h"
#include "ui/buttons.h"

#include <optional>

namespace roamly::ads {

/// The key that stands for the merchandise.
inline constexpr std::string_view mugShop = "mugShop";

/// One of the games that the device does not have, at random; nothing when it has them all.
std::optional<std::string_view> decideWhichAdToPlay(Game& game);
/// Always false in a build outside the stores, which cannot ask.
bool checkIfAppInstalled(const Game& game, std::string_view key);

/// Opens a game's store page, or apologises.
void gotoAppStore(Game& game, std::string_view key);
void openMerchandisePage(Game& game);

/// The wide button that advertises a product.
ui::ButtonLook adButtonLook(std::string_view key, Size size, Point position, ui::Click click);

/// Covers the screen with a house ad. When the player closes it, `nextAction` follows.
void playAd(Game& game, NextAction nextAction);

} // namespace roamly::ads
