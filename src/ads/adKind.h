// Why an ad is played, and what follows it.
#pragma once

#include "ui/vocabulary.h"

#include <array>
#include <string_view>

namespace roamly::ads {

enum class AdKind {
    /// An interstitial between puzzles.
    levelCompleted = 1,
    /// A video that earns a hint.
    rewardVideo,
    /// The sponsor's ad before the Fun Pack.
    funPack,
};

constexpr std::string_view nameOf(AdKind kind)
{
    constexpr std::array names{"levelCompleted", "rewardVideo", "funPack"};
    return names[static_cast<std::size_t>(kind) - 1];
}

enum class NextAction {
    /// The home screen.
    none,
    /// The regular puzzle that `puzzleFileNumberGlobal` names.
    newLevel,
    /// The home screen, as on a return from a puzzle of the day.
    gotoStart,
    perkMenu,
    /// The Fun Pack that `puzzleFileNumberGlobal` names.
    funPack,
    /// The free hint's claim panel.
    rewardVideo,
};

void carryOut(Game& game, NextAction nextAction);

} // namespace roamly::ads
