// Which cards of the home screen's stack move when one of them is touched. A touch brings a card's
// buttons into view, and a second touch puts it away again.
#pragma once

#include <array>
#include <optional>

namespace roamly::screens {

/// Back to front.
enum class Card { play, frequentFlyer, morePuzzles, store };
inline constexpr std::size_t cardCount = 4;

enum class Stance { raised, lowered, moving };
using Stances = std::array<Stance, cardCount>;

/// Where each card should be after a touch on a card or, with none given, on the logo behind them.
/// A card that is to be left alone keeps its stance.
Stances stancesAfterTouch(std::optional<Card> touched, const Stances& now);

} // namespace roamly::screens
