/*
 * Picks the one alert a puzzle opens with from a fixed list of conditions. The order of the rows
 * is the priority, since the first row that holds ends the search.
 */
#include "core/gameScene/alertChain.h"

#include <algorithm>
#include <array>

namespace roamly::core {

std::optional<StartUpAlert> chooseStartUpAlert(const Opening& opening)
{
    using enum StartUpAlert::Kind;
    constexpr std::array puzzlesWithATip{11, 17, 20, 25, 31, 75, 150};

    const int n = opening.number;
    const bool isRegular = opening.kind == state::PuzzleKind::regular;
    const bool isNew = isRegular && opening.isFirstOpening;
    const bool isOld = isRegular && !opening.isFirstOpening;
    const bool showsAds = !opening.isAdBreak;

    // A new middle leg numbered 25 gets the reward and not its tip. The free hints row is open to
    // any kind of puzzle, and it beats the ads row below it when both hold, as for an old number
    // 130. The ads row for new puzzles first fits at 73, then at 85.
    const std::pair<bool, StartUpAlert> chain[] = {
        {isNew && opening.isMiddleLeg, {midFlightReward}},
        {isNew && std::ranges::count(puzzlesWithATip, n) > 0, {planeBanner, n}},
        {isNew && showsAds && n >= 72 && (n - 1) % 12 == 0, {planeBanner, aboutAdsBanner}},
        {opening.hintBalance < 3 && opening.isVideoDue && n % 13 == 0,
         {planeBanner, freeHintsBanner}},
        {isOld && showsAds && n % 10 == 0, {planeBanner, aboutAdsBanner}},
        {isNew && n == 7, {didYouKnow}},
        {isNew && n % 51 == 0 && !opening.hasReviewedGame, {rateTheApp}},
        {isNew && n == 100, {puzzleOneHundred}},
        {isNew && (n == 38 || n % 501 == 0), {adjustBackground}},
    };
    for (const auto& [applies, alert] : chain) {
        if (applies)
            return alert;
    }
    // No greeting is the ordinary outcome when no row holds.
    return std::nullopt;
}

} // namespace roamly::core
