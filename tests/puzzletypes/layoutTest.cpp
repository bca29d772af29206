/*
 * Checks the arithmetic behind the puzzle panels: where answer stars go, how the words of a phrase
 * are spaced, how long a clue stays and which view a window shows. The functions are called
 * directly with small inputs, and the expected numbers lie on both sides of the points where a
 * layout or result changes. Coordinates grow to the right and downwards, so the top row has the
 * smallest y.
 */
#include "puzzletypes/panels/blanksPanel.h"
#include "puzzletypes/panels/clueReadout.h"
#include "puzzletypes/panels/phraseLayout.h"
#include "puzzletypes/panels/starLayout.h"

#include <gmock/gmock.h>
#include <map>

namespace roamly::puzzletypes {
namespace {

using testing::ElementsAre;

// The layout depends on the size of the grid, so any letter will do as filling.
state::Grid gridOf(int columns, int rows)
{
    return state::Grid(Words(rows, std::string(columns, 'A')));
}

// Counts the slots by their y, and the map returns the rows from the top down. Slots belong to one
// row only if their y is exactly equal.
std::vector<int> starsInEachRow(const StarLayout& layout)
{
    std::map<double, int> rows;
    for (const Point slot : layout.slots)
        ++rows[slot.y];
    std::vector<int> counts;
    for (const auto& [y, count] : rows)
        counts.push_back(count);
    return counts;
}

TEST(StarLayout, FollowsTheTopOfTheBoard)
{
    // A board with one row less has its top 60 lower, and the stars move down with it.
    EXPECT_EQ(starLine(gridOf(8, 8)), -218);
    EXPECT_EQ(starLine(gridOf(8, 7)), -158);
}

TEST(StarLayout, MakesRoomForManyAnswersInTheWayOfItsStyle)
{
    struct Case {
        StarStyle style;
        int count;
        std::vector<int> rows;
        Size blank;
        double spacing;
        double topRow;
    };
    using enum StarStyle;
    // The styles part ways when the slots no longer fit at full size. For 11 answers, `shrinks`
    // narrows the blank to 42.73 and leaves a gap of 2, a spacing of 44.73; `growsWider` keeps the
    // blank at 49 and lets the row spread at a spacing of 50. The other two add rows, as near to
    // equal in length as the count allows: 53 become 17, 18 and 18.
    const Case cases[] = {
        {shrinks, 6, {6}, {49, 46}, 80, -218},
        {shrinks, 9, {9}, {49, 46}, 55, -218},
        {shrinks, 11, {11}, {42.73, 39}, 44.73, -218},
        {growsWider, 11, {11}, {49, 46}, 50, -218},
        {upToTwoRows, 13, {13}, {36.15, 33}, 38.15, -233},
        {upToTwoRows, 15, {7, 8}, {36, 34}, 64.67, -253},
        {upToTwoRows, 26, {13, 13}, {36.15, 33}, 38.15, -253},
        {upToFourRows, 13, {6, 7}, {36, 34}, 50, -253},
        {upToFourRows, 50, {25, 25}, {18.8, 17}, 20.3, -245},
        {upToFourRows, 53, {17, 18, 18}, {26.6, 24}, 28.1, -259.25},
        {upToFourRows, 77, {20, 19, 19, 19}, {24.42, 22}, 25.92, -266.6},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.count);
        const StarLayout layout = answerStarRow(expected.style, expected.count, gridOf(8, 8));
        EXPECT_EQ(starsInEachRow(layout), expected.rows);
        EXPECT_NEAR(layout.blank.width, expected.blank.width, 0.01);
        EXPECT_EQ(layout.blank.height, expected.blank.height);
        EXPECT_NEAR(layout.slots[1].x - layout.slots[0].x, expected.spacing, 0.01);
        EXPECT_NEAR(layout.slots[0].y, expected.topRow, 0.01);
        // The first row is centred on zero, so its two end slots mirror each other. For rows of 7
        // and 8 these are slots 0 and 6.
        EXPECT_NEAR(layout.slots[0].x, -layout.slots[expected.rows[0] - 1].x, 0.01);
    }
}

TEST(PhraseLayout, SetsMarksAgainstTheirWords)
{
    const std::vector<Words> phrase{
        {"(", "hello", ")", "YOU"}, {"don", "'", "T", "GO"}, {"A", "+", "B"}};

    const PhraseLayout punctuated = layOutPhrase(phrase, true);
    // Brackets and the apostrophe join their words without a space, but the plus is spaced like a
    // word. In the first row "(" is at 0, "hello" at 1 and ")" at 6; after a space YOU takes 8 to
    // 10, and that last position is the span.
    EXPECT_THAT(punctuated.starts, ElementsAre(ElementsAre(0, 1, 6, 8), ElementsAre(0, 3, 4, 6),
                                               ElementsAre(0, 2, 4)));
    EXPECT_EQ(punctuated.span, 10);

    const PhraseLayout plain = layOutPhrase(phrase, false);
    // Without punctuation rules a space follows each part, which moves YOU to 10 to 12.
    EXPECT_THAT(plain.starts[0], ElementsAre(0, 2, 8, 10));
    EXPECT_EQ(plain.span, 12);
}

TEST(ClueReadout, AllowsMoreTimeForEveryThirtyBytes)
{
    // Only full thirties count: 29 bytes stay at 2000 ms, and the thirtieth adds 1500.
    EXPECT_EQ(readingDelay(std::string(29, 'x')), 2000ms);
    EXPECT_EQ(readingDelay(std::string(30, 'x')), 3500ms);
    EXPECT_EQ(briefReadingDelay(std::string(60, 'x')), 3900ms);
}

TEST(Crossword, TheViewFollowsTheHour)
{
    // The hours are the first and last of each view; night runs past midnight, from 21 to 4.
    const std::pair<int, const char*> views[] = {{4, "Night"},    {5, "Morning"}, {9, "Morning"},
                                                 {10, "Day"},     {16, "Day"},    {17, "Evening"},
                                                 {20, "Evening"}, {21, "Night"}};
    for (const auto& [hour, view] : views)
        EXPECT_EQ(windowViewAt(hour), view) << hour;
}

} // namespace
} // namespace roamly::puzzletypes
