// A player's essential progress as one line of text. It goes to the maker's support by mail, and
// comes back as a restore document on the maker's server.
#pragma once

#include "state/gameData.h"

#include <optional>
#include <string>
#include <string_view>

namespace roamly::state {

inline constexpr int maxRestoredCoins = maxCoins;

struct RestorePoint {
    struct Holdings {
        int hints = 0;
        int miles = 0;
        int coins = 0;

        friend bool operator==(Holdings, Holdings) = default;
    };

    int puzzlesSolved = 0;
    /// A short form has none: miles and coins are then estimated from the puzzles solved.
    std::optional<Holdings> holdings;

    friend bool operator==(const RestorePoint&, const RestorePoint&) = default;
};

std::string buildRestoreCode(const GameData& gameData, int hintBalance);

/// Reads a restore code or a short form. Nothing is what the player sees as "Error 101".
std::optional<RestorePoint> readRestoreDocument(std::string_view text, int maxPuzzles);

} // namespace roamly::state
