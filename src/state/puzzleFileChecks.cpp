// What must hold of a puzzle for its count of answers to be reachable, by dragging or by hints.
#include "state/findWordModule.h"
#include "state/gridGeometry.h"
#include "state/puzzleFile.h"
#include "state/text.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace roamly::state {
namespace {

constexpr std::size_t shortestDictionaryWord = 3;
constexpr std::size_t longestDictionaryWord = 8;

// How many stars or tiles fit across the content area.
constexpr std::size_t fixedStarRow = 15;
constexpr std::size_t narrowingStarRows = 100;
constexpr std::size_t initialTileRow = 14;
constexpr std::size_t categoryStarRow = 23;
constexpr std::size_t lengthStarRow = 16;
/// For the types that do without stars.
constexpr std::size_t letterBlanksOnly = 40;

void require(bool holds, std::string_view complaint)
{
    if (!holds)
        throw Refusal(std::string(complaint));
}

void require(bool holds, const std::string& answer, std::string_view complaint)
{
    if (!holds)
        throw Refusal(fmt::format("the answer {} {}", answer, complaint));
}

std::ptrdiff_t countEitherWayRound(const Words& answers, const std::string& word)
{
    const std::string backwards = reversed(word);
    return std::ranges::count_if(
        answers, [&](const std::string& answer) { return answer == word || answer == backwards; });
}

/// One selection counts as two finds at most.
void atMostDoubles(const PuzzleFile& /*puzzle*/, const Words& answers)
{
    for (const std::string& answer : answers)
        require(countEitherWayRound(answers, answer) <= 2, answer, "is listed three times");
}

void aClueEach(const PuzzleFile& puzzle, const Words& answers)
{
    require(puzzle.puzzleClues.size() + puzzle.bridges.size() == answers.size(),
            "the clues and the answers differ in number");
}

template <std::size_t fewest>
void categoriesFrom(const PuzzleFile& puzzle, const Words& /*answers*/)
{
    require(puzzle.categories.size() >= fewest && puzzle.categories.size() <= 4,
            "the panel has no layout for this number of categories");
    for (const Category& category : puzzle.categories)
        require(category.answers.size() <= categoryStarRow, "a category has too many answers");
}

void dictionaryShaped(const PuzzleFile& /*puzzle*/, const Words& answers)
{
    for (const std::string& answer : answers) {
        require(answer.size() >= shortestDictionaryWord && answer.size() <= longestDictionaryWord &&
                    std::ranges::all_of(answer, isCapital),
                answer, "cannot be in the dictionary");
    }
}

void distinctInitials(const PuzzleFile& /*puzzle*/, const Words& answers)
{
    const auto initial = [](const std::string& word) { return word.front(); };
    for (const std::string& answer : answers) {
        require(std::ranges::count(answers, initial(answer), initial) == 1, answer,
                "shares its first letter");
    }
}

void lengthRows(const PuzzleFile& /*puzzle*/, const Words& answers)
{
    const auto length = [](const std::string& word) { return word.size(); };
    for (const std::string& answer : answers) {
        const std::size_t stars = std::ranges::count(answers, length(answer), length);
        require(stars <= lengthStarRow, "too many answers have the same length");
        require(countEitherWayRound(answers, answer) == 1, answer, "is listed twice");
    }
}

void wordRule(const PuzzleFile& puzzle, const Words& answers)
{
    for (const std::string& answer : answers) {
        require(puzzle.startsWith.value_or(answer.front()) == answer.front() &&
                    puzzle.endsWith.value_or(answer.back()) == answer.back(),
                answer, "breaks the puzzle's rule");
        require(std::ranges::count(answers, answer) == 1, answer, "is listed twice");
    }
}

using Check = void (*)(const PuzzleFile& puzzle, const Words& answers);

struct TypeRules {
    std::size_t maxAnswers;
    std::array<Check, 2> checks;
    /// Other types take a selected wildcard for a "?", which no answer holds.
    bool playsWildcards = false;
};

/// Every type but the update notice.
constexpr std::array<TypeRules, puzzleTypeCount - 1> rulesOfType{{
    {narrowingStarRows, {atMostDoubles}},                    //  1
    {26, {dictionaryShaped, distinctInitials}},              //  2
    {fixedStarRow, {atMostDoubles}},                         //  3
    {fixedStarRow, {atMostDoubles, aClueEach}},              //  4
    {fixedStarRow, {atMostDoubles}},                         //  5
    {narrowingStarRows, {dictionaryShaped, lengthRows}},     //  6
    {narrowingStarRows, {atMostDoubles, aClueEach}},         //  7
    {narrowingStarRows, {atMostDoubles}},                    //  8
    {initialTileRow, {dictionaryShaped, distinctInitials}},  //  9
    {narrowingStarRows, {atMostDoubles, aClueEach}},         // 10
    {fixedStarRow, {atMostDoubles, aClueEach}},              // 11
    {letterBlanksOnly, {atMostDoubles}},                     // 12
    {fixedStarRow, {atMostDoubles}},                         // 13
    {narrowingStarRows, {atMostDoubles, aClueEach}},         // 14
    {narrowingStarRows, {dictionaryShaped, wordRule}, true}, // 15
    {letterBlanksOnly, {atMostDoubles}},                     // 16
    {narrowingStarRows, {atMostDoubles, categoriesFrom<1>}}, // 17
    {narrowingStarRows, {atMostDoubles, aClueEach}},         // 18
    {narrowingStarRows, {atMostDoubles, categoriesFrom<3>}}, // 19
    {narrowingStarRows, {atMostDoubles, aClueEach}},         // 20
}};

void requireSelectable(const PuzzleFile& puzzle, const std::string& answer, bool playsWildcards)
{
    const int length = static_cast<int>(answer.size());
    require(length >= 2 && puzzle.lengthRule().allows(length), answer, "breaks the length rule");

    // A blank would cut a double answer's read-out in the wrong place.
    const auto isLetter = [](char c) { return kindOfCell(c) == CellKind::letter && c != ' '; };
    const auto placement = inpuzzleGrid(puzzle.puzzleGrid, answer);
    require(placement && (playsWildcards || !placement->throughWildcard) &&
                std::ranges::all_of(answer, isLetter),
            answer, "is not in the grid");
}

/// Cells are as wide as the columns allow, so a tall grid grows up and down into the rest of the
/// screen, where its letters could not be touched.
void requireBoardWithinReach(const PuzzleFile& puzzle)
{
    constexpr double photoBottom = -111;
    constexpr double statusBarTop = 415;

    const Grid& grid = puzzle.puzzleGrid;
    const GridGeometry board(grid, puzzle.logicNumber);
    const bool isUnderPhoto =
        puzzle.logicNumber == photoType && board.tileCentre({1, 1}).y < photoBottom;
    require(board.tileCentre({1, grid.rows()}).y < statusBarTop && !isUnderPhoto,
            "the grid is too tall for its width");
}

void requirePlayable(const PuzzleFile& puzzle)
{
    const TypeRules& rules = rulesOfType.at(puzzle.logicNumber - 1);
    const Words answers = puzzle.answers();
    require(!answers.empty(), "there are no answers");
    require(answers.size() <= rules.maxAnswers, "there are more answers than the panel holds");
    requireBoardWithinReach(puzzle);
    for (const std::string& answer : answers)
        requireSelectable(puzzle, answer, rules.playsWildcards);
    for (const Check check : rules.checks) {
        if (check)
            check(puzzle, answers);
    }
}

} // namespace

std::optional<std::string> whyUnplayable(const PuzzleFile& puzzle)
{
    try {
        if (puzzle.logicNumber != updateNoticeType)
            requirePlayable(puzzle);
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
}

} // namespace roamly::state
