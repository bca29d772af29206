/*
 * Keeps the coin counts by country and sets the look for older records.
 */
#include "state/gameData.h"

#include "state/text.h"

#include <algorithm>

namespace roamly::state {

void CoinCollection::add(std::string_view country, int quantity)
{
    const std::string key = withoutWhiteSpace(country);
    auto entry = std::ranges::find(coins, key, &CoinEntry::country);
    // Inserting may move the entries, so the iterator it returns replaces the old one.
    if (entry == coins.end())
        entry = coins.insert(entry, {key});
    // Entry and total are capped separately: 9,999,990 plus 20 stops at 10,000,000.
    entry->quantity = std::min(entry->quantity + quantity, maxCoins);
    total = std::min(total + quantity, maxCoins);
}

int CoinCollection::quantityOf(std::string_view country) const
{
    const auto entry = std::ranges::find(coins, withoutWhiteSpace(country), &CoinEntry::country);
    return entry == coins.end() ? 0 : entry->quantity;
}

void GameSettings::adoptThemes()
{
    backgroundNumber = Theme::autumn;
    backgroundParticles = 50;
}

} // namespace roamly::state
