/*
 * Checks the shipped puzzles as a collection: how difficulty grows along the regular ones, how
 * types and written material are spread out, and whether enough of each exists. The regular
 * puzzles are taken in playing order, so a puzzle's number is its place in that span plus one.
 * Most tests gather values into maps or sets first and then compare sizes, gaps or extremes with
 * fixed limits.
 */
#include "shipped.h"
#include "state/text.h"
#include "themes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace roamly::content {
namespace {

int cellsOf(const ShippedPuzzle& puzzle)
{
    return puzzle.file.puzzleGrid.columns() * puzzle.file.puzzleGrid.rows();
}

/// The number of the first regular puzzle with an answer that reads in this way.
int firstWith(bool (Reading::*trait)() const)
{
    // An answer counts if all its readings in the grid have the trait, so one that can also be
    // read in a plainer way doesn't.
    const auto hasTrait = [&](const ShippedPuzzle& puzzle) {
        const Solver solver(puzzle.file.puzzleGrid);
        return std::ranges::any_of(puzzle.answers, [&](const std::string& answer) {
            return std::ranges::all_of(solver.find(answer), trait);
        });
    };
    const auto puzzles = regularPuzzles();
    // If no puzzle has the trait, this gives one more than the number of puzzles, which is far too
    // high for the limit of 60 below.
    return static_cast<int>(std::ranges::find_if(puzzles, hasTrait) - puzzles.begin()) + 1;
}

TEST(Variety, TheJourneyStartsGentlyAndGrows)
{
    const auto puzzles = regularPuzzles();
    EXPECT_LE(cellsOf(puzzles.front()), 36);
    EXPECT_LE(puzzles.front().answers.size(), 4U);
    // Diagonals stay out of the first five puzzles, and backward answers start more than five
    // puzzles after the first diagonal.
    EXPECT_GT(firstWith(&Reading::isDiagonal), 5);
    EXPECT_GT(firstWith(&Reading::isBackward), firstWith(&Reading::isDiagonal) + 5);
    EXPECT_LT(firstWith(&Reading::isBackward), 60);

    // Starts as two zeros, so the first stretch passes with any positive means.
    std::pair<double, double> earlier;
    // Each pair is a start and a length, and the stretches join up: 0 to 9, 10 to 69, 70 to 199,
    // 200 to 699 and 700 to 5699. subspan needs at least 5700 regular puzzles.
    for (const auto& [first, count] :
         {std::pair{0, 10}, {10, 60}, {70, 130}, {200, 500}, {700, 5000}}) {
        std::pair<double, double> mean;
        for (const ShippedPuzzle& puzzle : puzzles.subspan(first, count)) {
            // The factor 1.0 keeps the division from dropping its fraction: 36 cells over 10
            // puzzles add 3.6, not 3.
            mean.first += 1.0 * cellsOf(puzzle) / count;
            mean.second += static_cast<double>(puzzle.answers.size()) / count;
        }
        EXPECT_GT(mean.first, earlier.first) << "cells from " << first;
        EXPECT_GT(mean.second, earlier.second) << "answers from " << first;
        earlier = mean;
    }
}

TEST(Variety, EveryTypeComesEarlyAndOftenButNeverTwiceRunning)
{
    // Numbers go in as they rise, so front() is a type's first puzzle, back() its last, and
    // puzzles in a row are neighbours in the list.
    std::map<int, std::vector<int>> numbersOfType;
    int number = 0;
    for (const ShippedPuzzle& puzzle : regularPuzzles())
        numbersOfType[puzzle.file.logicNumber].push_back(++number);

    EXPECT_EQ(numbersOfType.size(), 20U);
    for (const auto& [type, numbers] : numbersOfType) {
        SCOPED_TRACE(type);
        EXPECT_LE(numbers.front(), 200);
        EXPECT_GE(numbers.back(), regularCount - 700);
        EXPECT_GE(numbers.size(), 100U);
        EXPECT_LE(numbers.size(), regularCount * 0.15);
        // Finds two consecutive numbers, such as 7 and 8, which would be the same type twice
        // running.
        EXPECT_EQ(std::ranges::adjacent_find(numbers, [](int a, int b) { return b == a + 1; }),
                  numbers.end());
    }
    for (const ShippedPuzzle& puzzle : allPuzzles())
        ASSERT_NE(puzzle.file.logicNumber, state::updateNoticeType) << puzzle.name;
}

TEST(Variety, NoTwoPuzzlesShareAGridOrTheirAnswers)
{
    std::set<std::string> grids;
    std::set<std::set<std::string>> answerSets;
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        const state::Grid& grid = puzzle.file.puzzleGrid;
        std::string cells;
        // Reads row by row with coordinates from 1: in a grid of 5 columns, cell 7 is column 3 of
        // row 2. The shape isn't part of the string, so equal letters in grids of 4 by 6 and 6 by
        // 4 would clash too.
        for (int cell = 0; cell < cellsOf(puzzle); ++cell)
            cells += grid.at({cell % grid.columns() + 1, cell / grid.columns() + 1});
        ASSERT_TRUE(grids.insert(cells).second) << puzzle.name;
        // A set ignores order, so the same answers listed differently still count as a repeat.
        ASSERT_TRUE(answerSets.emplace(puzzle.answers.begin(), puzzle.answers.end()).second)
            << puzzle.name;
    }
}

// Names what a puzzle uses up of the written material. The prefix keeps kinds apart, so that a
// clue and a phrase with the same words aren't taken for each other.
std::set<std::string> materialOf(const ShippedPuzzle& puzzle)
{
    std::set<std::string> material;
    // Outside type 4 the first two characters are dropped before comparing; substr throws if a
    // clue is shorter than that.
    for (const std::string& clue : puzzle.file.puzzleClues)
        material.insert("clue " + (puzzle.isOfType({4}) ? clue : clue.substr(2)));
    for (const state::Bridge& bridge : puzzle.file.bridges)
        material.insert("bridge " + bridge.left + ' ' + bridge.right);
    for (const WrittenTheme* theme : themesOf(puzzle))
        material.insert("theme " + theme->title);

    // Joined without any separator, so the same phrase split differently over lines is still
    // recognised.
    std::string phrase;
    for (const state::Words& line : puzzle.file.phrase)
        phrase += fmt::format("{}", fmt::join(line, ""));
    // Without this check, puzzles that have no phrase would all share the item "phrase ".
    if (!phrase.empty())
        material.insert("phrase " + state::upperCased(phrase));
    return material;
}

TEST(Variety, NoClueThemeOrPhraseReturnsWithinTwoHundredPuzzles)
{
    std::map<std::string, int> lastSeen;
    int number = 0;
    for (const ShippedPuzzle& puzzle : regularPuzzles()) {
        ++number;
        for (const std::string& item : materialOf(puzzle)) {
            // try_emplace leaves an older entry alone, so the gap is measured from the last use.
            // An item seen in puzzle 40 may return in 241, a gap of 201, but not in 240.
            const auto [entry, isNew] = lastSeen.try_emplace(item, number);
            EXPECT_TRUE(isNew || number - entry->second > 200) << puzzle.name << ": " << item;
            entry->second = number;
        }
    }
}

TEST(Variety, SomeBoardsHavePicturesAndSomePuzzlesAskForARating)
{
    // The projection hands each trait the puzzle's file rather than the puzzle.
    const auto count = [](auto trait) {
        return std::ranges::count_if(regularPuzzles(), trait, &ShippedPuzzle::file);
    };
    EXPECT_GE(count([](auto& file) { return !file.gridGraphic.empty(); }), 300);
    EXPECT_GE(count([](auto& file) { return file.gridSprite.has_value(); }), 20);
    // About one puzzle in forty asks for a rating, give or take 15 puzzles in all.
    EXPECT_NEAR(count([](auto& file) { return file.ratePuzzle; }), regularCount / 40.0, 15);
}

TEST(Variety, DailyTargetTimesCoverAllBandsAndGrowWithTheWork)
{
    std::map<int, std::vector<int>> workOfBand;
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        if (puzzle.kind != state::PuzzleKind::daily)
            continue;
        const double target = puzzle.file.targetTime;
        // Adds up the limits reached: a target of 300 passes 170 and 270, which makes band 2. The
        // bands run from 0 to 3.
        const int band = (target >= 170) + (target >= 270) + (target >= 360);
        workOfBand[band].push_back(cellsOf(puzzle) * static_cast<int>(puzzle.answers.size()));
    }
    // Stops here if a band is missing, since min and max below need a range that isn't empty.
    ASSERT_EQ(workOfBand.size(), 4U);
    for (int band = 1; band < 4; ++band) {
        EXPECT_GE(workOfBand[band].size(), 10U);
        // Bands may not overlap: the least work in one must exceed the most work in the band
        // below.
        EXPECT_GT(std::ranges::min(workOfBand[band]), std::ranges::max(workOfBand[band - 1]));
    }
}

TEST(WrittenMaterial, IsPlentifulAndNoClueGivesItsAnswerAway)
{
    const auto themes = contentRows("themes");
    // Thirteen spaces separate fourteen words.
    EXPECT_GE(std::ranges::count_if(
                  themes, [](auto& theme) { return std::ranges::count(theme.at(2), ' ') >= 13; }),
              600);
    EXPECT_GE(contentRows("bridges.txt").size(), 600U);
    EXPECT_GE(contentRows("phrases").size(), 500U);

    const auto clues = contentRows("clues");
    EXPECT_GE(clues.size(), 4000U);
    for (const state::Words& clue : clues) {
        // Spaces around the text and in place of all but capitals make this a search for whole
        // words. For the answer CAT, "Cat's cousin" becomes " CAT S COUSIN " and fails, while
        // "Catalogue" passes.
        std::string text = ' ' + state::upperCased(clue.at(1)) + ' ';
        std::ranges::replace_if(text, std::not_fn(state::isCapital), ' ');
        EXPECT_EQ(text.find(' ' + clue[0] + ' '), std::string::npos) << clue[0] << ": " << clue[1];
    }
}

std::string withoutNumber(const std::string& name)
{
    // "beach12" gives "beach". A name of digits alone gives an empty string, as npos + 1 is 0.
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

TEST(WrittenMaterial, GivesEachKindOfPanelPlentyToChooseFrom)
{
    // Sets count distinct values, so using one emblem in many puzzles adds nothing.
    std::map<std::string, std::set<std::string>> used;
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        const state::PuzzleFile& file = puzzle.file;
        if (puzzle.isOfType({4, 11}))
            used[fmt::format("clues of type {}", file.logicNumber)].insert(file.puzzleClues.begin(),
                                                                           file.puzzleClues.end());
        if (puzzle.isOfType({14}))
            used["countries"].insert(file.country);
        if (puzzle.isOfType({18}))
            used["emblems"].insert(file.logo);
        if (puzzle.isOfType({state::photoType})) {
            used["pictured objects"].insert(puzzle.answers.begin(), puzzle.answers.end());
            used["scenes"].insert(withoutNumber(file.puzzleGraphic));
        }
    }
    // These keys must match the ones filled in above; a key that was never filled counts as 0 and
    // fails.
    const std::map<std::string, std::size_t> least{
        {"clues of type 4", 300}, {"clues of type 11", 300}, {"countries", 55},
        {"emblems", 12},          {"pictured objects", 250}, {"scenes", 25}};
    for (const auto& [kind, count] : least)
        EXPECT_GE(used[kind].size(), count) << kind;
}

} // namespace
} // namespace roamly::content
