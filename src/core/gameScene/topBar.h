// Where things stand in the puzzle screen's top bar, as offsets along its centre line.
#pragma once

#include "ui/style.h"

namespace roamly::core::topBar {

inline constexpr Point backButton{-228, 0};
inline constexpr Point hintButton{-92, 0};
inline constexpr Point storeButton{40, 0};
inline constexpr Point helpButton{116, 0};
inline constexpr Point clock{208, 0};

constexpr Point centre(FormFactor shape)
{
    return {0, ui::topBarY(shape)};
}

} // namespace roamly::core::topBar
