// The nine prizes of the reward tickets: what they are worth, how one is drawn, and how it is
// granted or taken back. The caller saves the record.
#pragma once

#include "platform/random.h"
#include "state/gameData.h"
#include "state/hintInventory.h"

namespace roamly::rewards {

/// The numbers name the artwork.
enum class RewardPrize {
    adBreak10 = 1,
    adBreak15,
    adBreak30,
    oneHint,
    twoHints,
    threeHints,
    miles250,
    miles500,
    miles1000,
};

inline constexpr int prizeCount = 9;

constexpr int codeOf(RewardPrize prize)
{
    return static_cast<int>(prize);
}

struct PrizeTerms {
    enum class Sort { adBreak, hints, miles };

    Sort sort;
    /// Seconds, hints or miles.
    int amount;
    /// 2 for the largest prize of its sort, else 1.
    int winnerBadge;
};

const PrizeTerms& termsOf(RewardPrize prize);

/// Too early in the journey for ads to have been shown.
bool isBeforeFirstAd(const state::GameData& gameData);

enum class PrizeTable { standard, postcardPick };

/// Every prize that can be drawn, each as often as it is likely. Nobody wins an ad break who would
/// see no ads anyway, nor many more miles than are missing to the next free hint.
std::vector<RewardPrize> prizePool(PrizeTable table, const state::GameData& gameData,
                                   bool isAdBreak);

RewardPrize drawPrize(PrizeTable table, const state::GameData& gameData, bool isAdBreak,
                      platform::Random& random);

/// Everything that a prize can be paid into.
struct PrizeAccounts {
    state::GameSettings& settings;
    state::HintInventory& hints;
    bool& isAdBreak;
};

void grantPrize(RewardPrize prize, const PrizeAccounts& accounts, platform::EpochSeconds now);
/// `adBreakBefore` is what `settings.adBreak` held before the grant.
void revokePrize(RewardPrize prize, const PrizeAccounts& accounts,
                 platform::EpochSeconds adBreakBefore);

} // namespace roamly::rewards
