// The colours of a mid-century airline.
#pragma once

#include "bake/kit/paint.h"

namespace roamly::bake::palette {

constexpr Color cream = rgb(0xFFFAEA);
/// Cream in the shade: wells, tear-offs and rules on a card.
constexpr Color sand = rgb(0xEFE3C4);
constexpr Color navy = rgb(0x16324F);
constexpr Color gold = rgb(0xF5B52E);

constexpr Color blue = rgb(0x1F6FB5);
constexpr Color green = rgb(0x2E8B57);
constexpr Color orange = rgb(0xD0542C);
constexpr Color purple = rgb(0x7B4FA8);
constexpr Color berry = rgb(0xB8336A);
constexpr Color red = rgb(0xCF3B36);
constexpr Color teal = rgb(0x1B94A8);
constexpr Color sky = rgb(0x3C8DCB);
constexpr Color slate = rgb(0x6B7C8F);

constexpr Color white = rgb(0xFFFFFF);
constexpr Color black = rgb(0x000000);

constexpr Color menuColors[] = {blue, green, orange, purple, berry};

} // namespace roamly::bake::palette
