/*
 * Pairs each scene with its text, using the enum value itself as the index.
 */
#pragma once

#include <array>
#include <string_view>

namespace roamly::ui {

enum class SceneName {
    loadingScene,
    startScene,
    tutorialScene,
    gameScene,
    reset,
    cityMenu,
    puzzleMenu,
    tierMenu,
    perkMenu,
    inflightPuzzleMenu,
};

constexpr std::string_view nameOf(SceneName scene)
{
    // Must keep the order of the enumerators: cityMenu has the value 5 and so picks the sixth
    // entry.
    constexpr std::array names{
        "loadingScene", "startScene", "tutorialScene", "gameScene", "reset",
        "cityMenu",     "puzzleMenu", "tierMenu",      "perkMenu",  "inflightPuzzleMenu",
    };
    return names[static_cast<std::size_t>(scene)];
}

} // namespace roamly::ui
