// A journey of three routes, four tiers and two magazine packs, with three kinds of coin.
#pragma once

#include "support/memoryFiles.h"

namespace roamly::state {

// Returns a new set on each call, so a test can change its files without touching another's. Tests
// elsewhere count on these figures.
inline support::MemoryFiles sampleResources()
{
    // The routes differ only in their number of puzzles and their distance; the cities and pins
    // are the same for all.
    const auto route = [](int legs, int distance) {
        return R"({"startCity":"A","endCity":"B","country":"C","continent":"D",
                   "startPinX":-1.5,"startPinY":2,"endPinX":3,"endPinY":4,"puzzlesInPack":)" +
               std::to_string(legs) + R"(,"travelDistance":)" + std::to_string(distance) + "}";
    };
    support::MemoryFiles files;
    // Added up, the routes end at puzzles 10, 22 and 50, after 100, 300 and 700 miles.
    files.put("puzzles/puzzlePackData.json",
              R"({"flightStages":["Check-in","Boarding","Taxi"],"level":[)" + route(10, 100) + "," +
                  route(12, 200) + "," + route(28, 400) + "]}");
    // In each tier highestPerk equals the length of perkNameNumber, and the tier with 0 has no
    // list at all.
    files.put("bonusPuzzles/bonusPackData.json", R"({
        "perkName":["Peanuts","Pillow","Lounge"],
        "frequentFlyerTierMilage":[0,100,250,500],
        "tiers":[{"frequentFlyerTierName":"Basic","highestPerk":0},
                 {"frequentFlyerTierName":"Tin","highestPerk":2,"perkNameNumber":[2,1]},
                 {"frequentFlyerTierName":"Gold","highestPerk":3,"perkNameNumber":[3,1,2]},
                 {"frequentFlyerTierName":"Jade","highestPerk":1,"perkNameNumber":[3]}]})");
    // Rome has no outroText, so a reader must cope with its absence.
    files.put("inflightPuzzles/inflightPackData.json", R"({
        "activityName":["Dining","Hiking","Sailing"],
        "puzzlePack":[{"destination":"Rome","packQuantity":2,"packType":"Food","introText":"Hi"},
                      {"destination":"Oslo","packQuantity":3,"packType":"Snow","introText":"Hi",
                       "outroText":"Bye"}]})");
    // The space in New Zealand is deliberate data: the restore test expects the coin under
    // NewZealand.
    files.put("coinData.json", R"({"order":[3,2,1],"country":[
        {"name":"England","currency":"Pound"},{"name":"New Zealand","currency":"Dollar"},
        {"name":"China","currency":"Yuan"}]})");
    return files;
}

} // namespace roamly::state
