// The countries whose coins the Daily Puzzle pays, and the order in which they come round.
#pragma once

#include "platform/files.h"
#include "state/checked.h"

#include <string>
#include <vector>

namespace roamly::state {

struct CoinCountry {
    std::string name;
    std::string currency;
};

struct CoinData {
    /// In the order of the album.
    std::vector<CoinCountry> country;
    /// Positions in `country`, counted from 1. Never empty.
    std::vector<int> order;

    static Checked<CoinData> load(const platform::Files& files);

    /// The coin of a day of the year, or of any other turn from 0 up: `order` goes round.
    const CoinCountry& countryOfTurn(int turn) const;
};

} // namespace roamly::state
