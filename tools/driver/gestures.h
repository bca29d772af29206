// What a finger does beyond a tap, and where the game wants it without showing a button.
#pragma once

#include "driver/driver.h"
#include "state/puzzleFile.h"

namespace roamly::driver {

inline constexpr Point scratchCells[] = {{-138, 41}, {0, 41},     {139, 41}, {-138, 160}, {0, 160},
                                         {139, 160}, {-138, 279}, {0, 279},  {139, 279}};
inline constexpr Point ticketPostcards[] = {{-107, 111}, {107, 111}, {-107, 261}, {107, 261}};
/// Ten taps here, on the settings panel, bring up the restore keypad.
inline constexpr Point keypadSpot{-146, 458};

void drag(Driver& driver, Point from, Point to);
/// Drags across a word where it lies on the board. False when it is not in the grid.
[[nodiscard]] bool dragWord(Driver& driver, const state::PuzzleFile& puzzle, std::string_view word);

} // namespace roamly::driver
