/*
 * Reads the coin countries from JSON and picks one by turn; a missing file comes back as a
 * refusal.
 */
#include "state/coinData.h"

#include "state/jsonReader.h"

namespace roamly::state {
namespace {

CoinData readCoinData(JsonValue root)
{
    CoinData coins;
    coins.country = root["country"].listOf([](JsonValue country) {
        return CoinCountry{country["name"].text(), country["currency"].text()};
    });
    // Read after the countries, whose number is the upper limit of a position.
    coins.order = root["order"].listOf([&](JsonValue position) {
        return position.integer(1, static_cast<int>(coins.country.size()));
    });
    if (coins.order.empty())
        root["order"].refuse("is empty");
    return coins;
}

} // namespace

Checked<CoinData> CoinData::load(const platform::Files& files)
{
    const auto text = files.read("coinData.json");
    if (!text)
        return Refusal("coinData.json is missing");
    return readJson(*text, readCoinData);
}

const CoinCountry& CoinData::countryOfTurn(int turn) const
{
    // With 5 positions, turn 12 takes order[2]; 1 is subtracted because positions count from 1.
    return country[order[turn % order.size()] - 1];
}

} // namespace roamly::state
