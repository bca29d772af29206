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
    {{485, 583}, {0, -191}, "Let's get going!"}, {{396, 546}, {0, -176}, "I've got it."},
    {{445, 546}, {0, -176}, "All clear."},       {{369, 546}, {0, -176}, "Hints. Check!"},
    {{420, 529}, {0, -185}, "This is a trip!"},  {{501, 541}, {18, -185}, "To the puzzles!"},
};

/// The middle of the little grid on which pages 2 to 4 are practised.
inline constexpr Point practiceCentre{0, -63};
inline constexpr Point mainButtonPlace{0, 148};

} // namespace roamly::screens
