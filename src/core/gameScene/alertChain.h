// Which greeting, if any, a puzzle opens with. The first rule that applies wins.
#pragma once

#include "state/puzzleId.h"

namespace roamly::core {

struct Opening {
    state::PuzzleKind kind = state::PuzzleKind::regular;
    int number = 1;
    bool isFirstOpening = false;
    /// A regular puzzle that is the middle leg of its route.
    bool isMiddleLeg = false;
    bool isAdBreak = false;
    int hintBalance = 0;
    bool isVideoDue = false;
    bool hasReviewedGame = false;
};

struct StartUpAlert {
    enum class Kind {
        midFlightReward,
        planeBanner,
        didYouKnow,
        rateTheApp,
        puzzleOneHundred,
        adjustBackground,
    };

    Kind kind = Kind::planeBanner;
    /// The number of a plane banner's picture.
    int banner = 0;

    friend bool operator==(StartUpAlert, StartUpAlert) = default;
};

// The two banners that come more than once.
inline constexpr int freeHintsBanner = 11;
inline constexpr int aboutAdsBanner = 100;

std::optional<StartUpAlert> chooseStartUpAlert(const Opening& opening);

} // namespace roamly::core
