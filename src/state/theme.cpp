/*
 * Turns a theme into its name and a month into its season's theme, each by indexing a small table
 * whose order matters.
 */
#include "state/theme.h"

namespace roamly::state {

std::string_view nameOf(Theme theme)
{
    constexpr std::array names{"Classic", "Winter", "Spring", "Summer", "Autumn"};
    return names.at(numberOf(theme) - 1);
}

Theme seasonTheme(int month)
{
    constexpr std::array seasonsFromDecember{Theme::winter, Theme::spring, Theme::summer,
                                             Theme::autumn};
    // The remainder moves December to the front: 12 gives 0, winter; 3 gives 1, spring; 11 gives
    // 3, autumn.
    return seasonsFromDecember.at(month % 12 / 3);
}

} // namespace roamly::state
