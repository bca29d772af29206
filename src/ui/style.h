// The measures, colours and type styles that screens share.
#pragma once

#include "ui/vocabulary.h"

namespace roamly::ui {

/// The content area. A screen shows all of its height or all of its width.
inline constexpr Size contentSize{768, 1150};

namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{1, 1, 1};
inline constexpr Color yellow{1, 1, 0};
inline constexpr Color red{1, 0, 0};
inline constexpr Color paper = Color::hex(0xFFFAEA);
inline constexpr Color navy = Color::hex(0x16324F);
inline constexpr Color gold = Color::hex(0xF5B52E);
} // namespace colors

/// A width above 0 makes the text wrap in a box of that width.
constexpr TextStyle bold(double size, Color color = colors::black, double width = 0,
                         Align align = Align::centre)
{
    return {{size, engine::Weight::bold}, color, width, align};
}

constexpr TextStyle regular(double size, Color color = colors::black, double width = 0,
                            Align align = Align::centre)
{
    return {{size, engine::Weight::regular}, color, width, align};
}

/// How much higher things at the top of the screen stand on a phone than on a tablet.
constexpr double topInset(FormFactor shape)
{
    return shape == FormFactor::tablet ? 0 : 18;
}

/// The centre line of the bar of buttons at the top of the puzzle screen and the menus.
constexpr double topBarY(FormFactor shape)
{
    return -482 - topInset(shape);
}

/// How far below that line the bar's buttons and the clock's label reach.
inline constexpr double topBarReach = 28;

/// The letter that ends the name of artwork drawn for one screen shape.
constexpr char artVariant(FormFactor shape)
{
    return shape == FormFactor::tablet ? 'A' : 'B';
}

} // namespace roamly::ui
