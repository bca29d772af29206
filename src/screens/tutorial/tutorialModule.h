// What the tutorial's pages say. Their wording is in the artwork.
#pragma once

#include "ui/buttons.h"

namespace roamly::screens {

inline constexpr int tutorialPageCount = 6;

struct TutorialPage {
    Size size;
    Point centre;
    const char* buttonLabel;
};

inline constexpr TutorialPage tutorialPages[tutorialPageCount] = {
    {.size = {485, 583}, .centre = {0, -191}, .buttonLabel = "Let's get going!"},
    {.size = {396, 546}, .centre = {0, -176}, .buttonLabel = "I've got it."},
    {.size = {445, 546}, .centre = {0, -176}, .buttonLabel = "All clear."},
    {.size = {369, 546}, .centre = {0, -176}, .buttonLabel = "Hints. Check!"},
    {.size = {420, 529}, .centre = {0, -185}, .buttonLabel = "This is a trip!"},
    {.size = {501, 541}, .centre = {18, -185}, .buttonLabel = "To the puzzles!"},
};

/// The middle of the little grid on which pages 2 to 4 are practised.
inline constexpr Point practiceCentre{0, -63};
inline constexpr Point mainButtonPlace{0, 148};

} // namespace roamly::screens
