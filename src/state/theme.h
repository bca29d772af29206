// The five looks of the background, numbered as in saved files and artwork names.
#pragma once

#include <array>
#include <string_view>

namespace roamly::state {

enum class Theme { classic = 1, winter, spring, summer, autumn };

inline constexpr std::array allThemes{Theme::classic, Theme::winter, Theme::spring, Theme::summer,
                                      Theme::autumn};

constexpr int numberOf(Theme theme)
{
    return static_cast<int>(theme);
}

/// They go round.
constexpr Theme themeAfter(Theme theme)
{
    return allThemes[numberOf(theme) % allThemes.size()];
}

/// "Classic", "Winter" and so on.
std::string_view nameOf(Theme theme);
/// The season of a month, 1 to 12.
Theme seasonTheme(int month);

} // namespace roamly::state
