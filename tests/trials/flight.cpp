/*
 * Works out from the routes what a record should hold after a given puzzle, and checks a later
 * record against an earlier one. The counts, the resume puzzle and the cities have to agree before
 * the leftover miles are returned, so a caller has just prizes and strays left to judge.
 */
#include "trials/flight.h"

#include "trials/run.h"

#include <algorithm>

namespace roamly::trials {
namespace {

/// Of the legs after puzzle `from`, up to puzzle `to`.
int milesBetween(const state::Journey& journey, int from, int to)
{
    int miles = 0;
    int routeStart = 0;
    for (const state::Route& route : journey.routes()) {
        const int routeEnd = routeStart + route.puzzlesInPack;
        // A route covers the puzzles after routeStart up to routeEnd. With packs of 5 and 10,
        // going from 3 to 8 gives 2 legs on the first and 3 on the second. A route outside the
        // range comes out at zero or below, which the next line turns into no legs.
        const int legs = std::min(to, routeEnd) - std::max(from, routeStart);
        miles += std::max(legs, 0) * (route.travelDistance / route.puzzlesInPack);
        routeStart = routeEnd;
    }
    return miles;
}

} // namespace

int citiesAfter(const state::Journey& journey, int puzzle)
{
    int cities = 0;
    for (const state::Route& route : journey.routes()) {
        // With packs of 5 and 10, puzzle 14 leaves 9 and then -1, so one city; puzzle 15 leaves 10
        // and then 0, so two.
        puzzle -= route.puzzlesInPack;
        cities += puzzle >= 0 ? 1 : 0;
    }
    return cities;
}

int requireFlownOn(const state::Journey& journey, const state::GameData& before,
                   const state::GameData& after)
{
    const state::GameSettings& now = after.settings;
    const int solved = after.highestPuzzleSolved;
    const int counted = now.numberOfPuzzlesCompleted - before.settings.numberOfPuzzlesCompleted;
    require(counted >= 0 && counted == solved - before.highestPuzzleSolved,
            "{} puzzles are counted between {} and {}", counted, before.highestPuzzleSolved,
            solved);
    require(after.resumePuzzle.puzzleFileNumber == solved + 1, "the flight resumes at {} after {}",
            after.resumePuzzle.puzzleFileNumber, solved);
    require(now.citiesVisited == citiesAfter(journey, solved), "{} cities after puzzle {}",
            now.citiesVisited, solved);

    return now.milesEarned - before.settings.milesEarned -
           milesBetween(journey, before.highestPuzzleSolved, solved);
}

} // namespace roamly::trials
