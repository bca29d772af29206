/*
 * Builds the menu listings from a sample journey and a player's record, then examines row marks,
 * colours, the slot of the house ad and the scroll offset. Rows are condensed to one character
 * each, so a whole menu compares as a short string. Progress enters in two ways: through the next
 * puzzle for routes and legs, and through best times for perks and activities.
 */
#include "screens/menus/listings.h"

#include "state/sampleJourney.h"

#include <gtest/gtest.h>

namespace roamly::screens {
namespace {

/// Routes of 10, 12 and 28 legs; tiers of 0, 2, 3 and 1 perks; packs of 2 and 3 activities.
class Listings : public testing::Test {
protected:
    const state::Journey journey = state::Journey::load(state::sampleResources()).orThrow();
    state::GameData gameData;

    // Sets both fields together, since a next puzzle without its predecessor solved would be a
    // contradictory record.
    void flyTo(int puzzle)
    {
        gameData.resumePuzzle.puzzleFileNumber = puzzle;
        gameData.highestPuzzleSolved = puzzle - 1;
    }
};

/// A letter a row: Done, Locked or open.
std::string marksOf(const Listing& listing)
{
    std::string marks;
    // Done is tested before locked, so a row with both flags counts as done.
    for (const MenuRow& row : listing.rows)
        marks += row.isDone ? 'D' : row.isLocked ? 'L' : 'o';
    return marks;
}

TEST_F(Listings, ARouteOpensWhenTheLastLegBeforeItIsSolved)
{
    const std::tuple<int, const char*, int> cases[] = {
        {1, "oLL", 1}, {10, "oLL", 1}, {11, "DoL", 2}, {50, "DDo", 3}, {51, "DDD", 4}};
    for (const auto& [nextPuzzle, marks, current] : cases) {
        flyTo(nextPuzzle);
        EXPECT_EQ(marksOf(listRoutes(journey, gameData)), marks) << nextPuzzle;
        EXPECT_EQ(currentRoute(journey, gameData), current) << nextPuzzle;
    }
}

TEST_F(Listings, LegsOpenAtTheCurrentOneWithTheAdJustAboveIt)
{
    // Route 2 holds puzzles 11 to 22, so puzzle 15 is its leg 15 - 10 = 5 and the ad takes slot 5.
    // Once the route is complete there is no current leg, and the slot is 4 with no scrolling.
    const std::tuple<int, const char*, int, double> cases[] = {
        {11, "oLLLLLLLLLLL", 1, 0},
        {15, "DDDDoLLLLLLL", 5, 0},
        {17, "DDDDDDoLLLLL", 7, 450},
        {23, "DDDDDDDDDDDD", 4, 0},
    };
    for (const auto& [nextPuzzle, marks, adSlot, offset] : cases) {
        flyTo(nextPuzzle);
        const Listing legs = listLegs(journey, gameData, 2);
        EXPECT_EQ(marksOf(legs), marks);
        EXPECT_EQ(legs.houseAdSlot, adSlot) << marks;
        EXPECT_EQ(legs.startOffset, offset) << marks;
    }
}

TEST_F(Listings, LegsAreColouredByTheirStageOfTheFlight)
{
    std::string colors;
    // The loop binds to a data member of the returned listing, which keeps that temporary alive to
    // the end. Colours must stay single digits for the string to line up with the legs.
    for (const MenuRow& leg : listLegs(journey, gameData, 2).rows)
        colors += std::to_string(leg.color);
    EXPECT_EQ(colors, "333311142222");
}

TEST_F(Listings, ATierIsDoneWhenEveryPerkIsSolvedAndNotMerelyOpened)
{
    gameData.settings.frequentFlyerTier = 3;
    int index = 0;
    // The first two times belong to tier 2 and the next three to tier 3. A puzzle that was only
    // opened has 0.5, so the fourth isn't solved, whereas 1.0 already counts.
    for (const double bestTime : {1.0, 600.0, 40.0, 0.5, 40.0})
        gameData.bonusPuzzle[index++].bestTime = bestTime;

    // The first tier has no perks and gets no row, so the marks are for tiers 2, 3 and 4.
    EXPECT_EQ(marksOf(listTiers(journey, gameData)), "DoL");
    EXPECT_EQ(listTiers(journey, gameData).houseAdSlot, 3);
    EXPECT_EQ(marksOf(listPerks(journey, gameData, 3)), "DoD");
    EXPECT_EQ(listPerks(journey, gameData, 3).houseAdSlot, 2);
    EXPECT_EQ(listPerks(journey, gameData, 2).houseAdSlot, 3);
}

TEST_F(Listings, ActivitiesScrollOnlyToAnUnsolvedOneBeyondTheSecond)
{
    EXPECT_EQ(listActivities(journey, gameData, 2).startOffset, 0);
    // Index 3 is the middle activity of pack 2, because pack 1 takes indexes 0 and 1. The list
    // then starts at the third row although the first is open too; solving the third as well
    // brings it back to the top.
    gameData.inflightPuzzle[3].bestTime = 30;
    EXPECT_EQ(marksOf(listActivities(journey, gameData, 2)), "oDo");
    EXPECT_EQ(listActivities(journey, gameData, 2).startOffset, 193);
    gameData.inflightPuzzle[4].bestTime = 30;
    EXPECT_EQ(listActivities(journey, gameData, 2).startOffset, 0);
}

} // namespace
} // namespace roamly::screens
