// The pieces that the menus and the magazine's pages are put together from.
#pragma once

#include "screens/menus/listings.h"
#include "ui/vocabulary.h"

namespace roamly::screens {

inline constexpr Milliseconds menuScrollTime = 800ms;
/// Headings start beside the back button.
inline constexpr double headingLeft = -192.5;

/// A window across the whole screen. On phones it reaches a little higher than `height`.
Rect listWindow(const Game& game, double bottom, double height);
/// The line of the back button and the heading.
double headingY(const Game& game);

void addBackButton(Group& parent, const Game& game, Action goBack);
void addDoneMark(Group& parent, Point position);

/// A blank button in the row's colour, dimmed if it is locked. A drag on it makes no sound.
Button& addRowButton(Group& parent, const MenuRow& row, Point position, Action onTap);
void labelRow(Button& button, std::string_view label);

} // namespace roamly::screens
