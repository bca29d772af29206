/*
 * Feeds small JSON texts to parsePuzzleFile and looks at the answers, the refusal or the pictures
 * that come out. Each text starts from the same grid and adds the keys that matter to the case.
 * Three outcomes are kept apart: odd content still opens, content that can't be shown or counted
 * is refused with a reason, and bad pictures are dropped while the puzzle opens without them.
 */
#include "state/puzzleFile.h"

#include <gmock/gmock.h>

namespace roamly::state {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A file with a text and a small grid, unless `keys` replaces them.
Checked<PuzzleFile> parse(int type, const std::string& keys)
{
    // The caller's keys go last and directly before the closing brace, so they must not be empty
    // or end in a comma.
    return parsePuzzleFile(R"({"logicNumber":)" + std::to_string(type) + R"(,"puzzleText":"Find",
        "puzzleGrid":[["S","T","O","P"],["U","C","A","T"],["N","B","+","G"],["-","A","X","E"]],)" +
                           keys + "}");
}

std::string answers(const std::string& list)
{
    return R"("puzzleAnswers":[)" + list + "]";
}

std::string differentAnswers(int count)
{
    std::string list;
    // Gives XAA, XAB and so on; after 26 the middle letter moves on, so i = 26 makes XBA. No two
    // are equal for the counts used here.
    for (int i = 0; i < count; ++i)
        list += std::string{'"', 'X', char('A' + i / 26), char('A' + i % 26), '"', ','};
    // Removes the comma after the last answer, so count has to be at least 1.
    list.pop_back();
    return answers(list);
}

// The mixed case lets a test see that answers are turned into capitals. The default key is mere
// filler, because parse needs something after the comma.
std::string sunAndCat(const std::string& moreKeys = R"("levelNumber":1)")
{
    return answers(R"("Sun","cat")") + "," + moreKeys;
}

// Across is always valid, so a case can break the down nodes alone.
std::string crossword(const std::string& downNodes)
{
    return R"("acrossAnswers":["sUn"],"acrossAnswerNodes":[[1,2]],"crosswordGridSize":55,
              "downAnswers":["cat"],"downAnswerNodes":)" +
           downNodes;
}

TEST(PuzzleFile, EveryTypeGivesItsAnswersInCapitals)
{
    // Where the answers come from depends on the type: 5 takes the second text of each clue, 16
    // picks them out of the clues and ignores puzzleAnswers, 12 joins across and down, and 17 and
    // 19 join the categories in order, skipping empty ones.
    const std::vector<std::pair<std::vector<int>, std::string>> files{
        {{1, 2, 3, 6, 8, 9, 13, 15}, sunAndCat()},
        {{4, 7, 11, 14, 18, 20}, sunAndCat(R"("puzzleClues":["- Star","- Pet"])")},
        {{10}, sunAndCat(R"("puzzleClues":[["MID","DAY"],["TOM","NAP"]])")},
        {{5}, R"("puzzleClues":[["a","SUN"],["of","cAt"]])"},
        {{16}, R"("puzzleClues":[["THE","sun",","],["cAt","!"]],"puzzleAnswers":["x"])"},
        {{12}, crossword("[[3,1]]")},
        {{17, 19}, R"("puzzleAnswers":[],"categoryText":["A","B","C"],
                      "categoryAnswers":[["sun"],[],["cat"]])"},
    };
    for (const auto& [types, keys] : files) {
        for (const int type : types) {
            const auto puzzle = parse(type, keys);
            // Asserted because the next line reads the puzzle, which a refusal doesn't have.
            ASSERT_TRUE(puzzle) << type << ": " << puzzle.refusal();
            EXPECT_THAT(puzzle->answers(), ElementsAre("SUN", "CAT")) << type;
        }
    }
    // A notice opens even when puzzleAnswers isn't a list.
    EXPECT_TRUE(parse(updateNoticeType, R"("puzzleAnswers":"of a newer kind")"));
    // The same four cells read from either end give two answers.
    EXPECT_TRUE(parse(1, answers(R"("STOP","POTS")")));
    // Both answers fit B+G, the wildcard standing once for A and once for U.
    EXPECT_TRUE(parse(15, answers(R"("BAG","BUG")") + R"(,"startsWith":"B","wordLength":3)"));
}

TEST(PuzzleFile, WhatIsOnlyUnusualOpens)
{
    // DOG isn't in the grid and SUN and STOP differ in length, yet neither stops a puzzle from
    // opening. A hundred answers is the most that type 15 takes; the refusal table has 101.
    const std::vector<std::pair<int, std::string>> cases{
        {1, answers(R"("DOG")")},
        {1, sunAndCat(R"("puzzleText":")" + std::string(1500, 'a') + '"')},
        {2, answers(R"("SUN","STOP")")},
        {3, differentAnswers(20)},
        {6, answers(R"("STOP","POTS")")},
        {15, differentAnswers(100)},
    };
    for (const auto& [type, keys] : cases)
        EXPECT_TRUE(parse(type, keys)) << type << ' ' << keys.substr(0, 100);
}

TEST(PuzzleFile, WhatCannotBeShownOrCountedIsRefused)
{
    // Each row gives a type, the keys and a part of the expected reason. Naming the reason
    // matters, since a file refused for some other fault would otherwise pass.
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {0, sunAndCat(), "logicNumber"},
        {22, sunAndCat(), "logicNumber"},
        {1, sunAndCat(R"("puzzleGrid":[])"), "is empty"},
        {1, sunAndCat(R"("puzzleGrid":[["A"],["B","C"]])"), "ragged"},
        {1, sunAndCat(R"("puzzleGrid":[["AB"]])"), "one character"},
        {1, sunAndCat(R"("puzzleGrid":[["S","C"],["U","A"],["N","T"],["X","X"],["X","X"]])"),
         "too tall"},
        {1, sunAndCat(R"("puzzleText":null)"), "puzzleText is missing"},
        {1, sunAndCat("\"puzzleText\":\"\xff\""), "not JSON"},
        {1, sunAndCat(R"("puzzleText":"a\u0000")"), "NUL"},
        {1, sunAndCat(R"("minLength":1e30)"), "minLength"},
        {1, sunAndCat(R"("minLength":4)"), "length rule"},
        {1, answers(std::string(100'000, '[') + std::string(100'000, ']')), "not a text"},
        {1, answers(""), "no answers"},
        {1, answers(R"("SUN-")"), "cannot be spelt"},
        {16, R"("puzzleClues":[["can't"]])", "cannot be spelt"},
        {1, answers(R"("STOP","POTS","stop")"), "three times"},
        {15, differentAnswers(101), "more answers"},
        {2, differentAnswers(27), "more answers"},
        {7, sunAndCat(), "puzzleClues is missing"},
        {7, sunAndCat(R"("puzzleClues":["- Star"])"), "differ in number"},
        {10, sunAndCat(R"("puzzleClues":[["A","B"],["C"]])"), "number of entries"},
        {12, crossword("[]"), "number of entries"},
        {12, crossword("[[0,1]]"), "downAnswerNodes"},
        {9, answers(R"("SUN","STOP")"), "first letter"},
        {6, answers(R"("AT")") + R"(,"minLength":2)", "dictionary"},
        {17, sunAndCat(R"("categoryText":["A"],"categoryAnswers":[["axe"]])"), "puzzleAnswers"},
        {19, R"("categoryText":["A","B","C","D","E"],"categoryAnswers":[["axe"],[],[],[],[]])",
         "categories"},
    };
    // Only the first 100 characters are printed, as one case is 200,000 brackets long.
    for (const auto& [type, keys, reason] : cases)
        EXPECT_THAT(parse(type, keys).refusal(), HasSubstr(reason)) << keys.substr(0, 100);
}

TEST(PuzzleFile, TheMostSpecificLengthKeyWins)
{
    // The flag tells an exact length from a minimum. With no key the minimum is 3; exactLength
    // overrides minLength, and wordLength overrides exactLength.
    EXPECT_EQ(PuzzleFile{}.lengthRule(), (LengthRule{3, false}));
    EXPECT_EQ((PuzzleFile{.minLength = 4, .exactLength = 5}.lengthRule()), (LengthRule{5, true}));
    EXPECT_EQ((PuzzleFile{.exactLength = 5, .wordLength = 6}.lengthRule()), (LengthRule{6, true}));
}

TEST(PuzzleFile, PicturesThatLeadOutsideOrMakeNoSenseAreLeftOut)
{
    // Paths that climb out with ".." or start at the root are rejected, as is the 7, which isn't
    // an object. None of them refuses the file, so orThrow still succeeds.
    const PuzzleFile puzzle = parse(photoType, sunAndCat(R"("puzzleGraphic":"../../secret",
        "gridSprite":"/etc/a.png","gridGraphic":[7,
            {"graphicName":"../a.png","dimX":1,"dimY":1,"coordX":0,"coordY":0},
            {"graphicName":"boat.png","dimX":2,"dimY":3,"coordX":-1.5,"coordY":0}])"))
                                  .orThrow();
    EXPECT_EQ(puzzle.puzzleGraphic, "");
    EXPECT_FALSE(puzzle.gridSprite);
    ASSERT_EQ(puzzle.gridGraphic.size(), 1U);
    // The surviving name is placed in the graphics folder and its ending changes from png to jpg.
    EXPECT_EQ(puzzle.gridGraphic[0].image, "gfx/misc/boat.jpg");
}

TEST(PuzzleFile, ASpriteMayOnlyPlayFramesOfItsSheet)
{
    const auto sprite = [](const std::string& sequence) {
        // The sheet has four frames, numbered from 1, and every sequence is checked against that.
        const std::string keys = R"("gridSprite":"gfx/misc/bird.png","spriteX":1,"spriteY":0,
            "spriteOptions":{"width":120,"height":120,"numFrames":4},"spriteSequence":)";
        return parse(1, sunAndCat(keys + sequence)).orThrow().gridSprite;
    };
    // A start with a count expands to 2, 3, 4, whereas explicit frames keep the order given.
    EXPECT_THAT(sprite(R"({"start":2,"count":3})").value().spriteSequence.frames,
                ElementsAre(2, 3, 4));
    EXPECT_THAT(sprite(R"([{"frames":[4,1]}])").value().spriteSequence.frames, ElementsAre(4, 1));
    // Starting at 2, four frames would run to 5, one beyond the sheet, so the whole sprite is left
    // out.
    EXPECT_FALSE(sprite(R"({"start":2,"count":4})"));
    EXPECT_FALSE(sprite(R"({"frames":[5]})"));
}

TEST(PuzzleFile, AMarkerIsNeverCutInHalf)
{
    EXPECT_EQ(withoutMarker("- Star"), "Star");
    // The bullet takes three bytes in UTF-8, and cutting just one would leave invalid text behind.
    EXPECT_EQ(withoutMarker("•Star"), "Star");
    // A marker with nothing after it leaves an empty text.
    EXPECT_EQ(withoutMarker("-"), "");
}

} // namespace
} // namespace roamly::state
