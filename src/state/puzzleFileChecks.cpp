// What must hold of a puzzle for its panel to show it and for the screen to count its answers.
#include "state/findWordModule.h"
#include "state/gridGeometry.h"
#include "state/puzzleFile.h"
#include "state/text.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace roamly::state {
namespace {

constexpr std::size_t maxAnswers = 100;
constexpr std::size_t maxCategories = 4;
constexpr std::size_t lettersOfTheAlphabet = 26;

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

    return std::ranges::count_if(
        answers, [&](const std::string& answer) { return isEitherWayRound(answer, word); });
}

void requireAllowedLength(const PuzzleFile& puzzle, const std::string& answer)
{
    const int length = static_cast<int>(answer.size());
    require(length >= 2 && puzzle.lengthRule().allows(length), answer, "breaks the length rule");
}

/// An answer with a digit or a mark in it can only be spelt by cells that hold just that.
bool canBeSpelt(const Grid& grid, const std::string& answer)
{
    // A blank would cut a double answer's read-out in the wrong place.
    const auto isSelectable = [](char c) { return kindOfCell(c) == CellKind::letter && c != ' '; };
    return std::ranges::all_of(answer, isCapital) ||
           (std::ranges::all_of(answer, isSelectable) && inpuzzleGrid(grid, answer));
}

void listed(const PuzzleFile& puzzle, const Words& answers)
{
    for (const std::string& answer : answers) {
        requireAllowedLength(puzzle, answer);
        require(canBeSpelt(puzzle.puzzleGrid, answer), answer, "cannot be spelt on the board");
        // One selection counts as two finds at most.
        require(countEitherWayRound(answers, answer) <= 2, answer, "is listed three times");
    }
}

void clued(const PuzzleFile& puzzle, const Words& answers)
{
    listed(puzzle, answers);
    require(puzzle.puzzleClues.size() + puzzle.bridges.size() == answers.size(),
            "the clues and the answers differ in number");
}

void categorised(const PuzzleFile& puzzle, const Words& answers)
{
    listed(puzzle, answers);
    require(puzzle.categories.size() <= maxCategories, "there are too many categories");
}

/// The answers only stand for dictionary words, any of which will do.
void samples(const PuzzleFile& /*puzzle*/, const Words& answers)
{
    for (const std::string& answer : answers)
        require(!answer.empty() && isCapital(answer.front()), answer, "begins with no letter");
}

void alphabet(const PuzzleFile& puzzle, const Words& answers)
{
    samples(puzzle, answers);
    require(answers.size() <= lettersOfTheAlphabet, "there are more answers than letters");
}

void initials(const PuzzleFile& puzzle, const Words& answers)
{
    samples(puzzle, answers);
    const auto initial = [](const std::string& word) { return word.front(); };
    for (const std::string& answer : answers) {
        require(std::ranges::count(answers, initial(answer), initial) == 1, answer,
                "shares its first letter");
    }
}

void lengths(const PuzzleFile& puzzle, const Words& answers)
{
    for (const std::string& answer : answers) {
        requireAllowedLength(puzzle, answer);
        require(answer.size() >= shortestDictionaryWord && answer.size() <= longestDictionaryWord,
                answer, "has a length that the dictionary lacks");
    }
}

using Check = void (*)(const PuzzleFile& puzzle, const Words& answers);

/// Every type but the update notice.
constexpr std::array<Check, puzzleTypeCount - 1> checkOfType{
    listed,      //  1
    alphabet,    //  2
    listed,      //  3
    clued,       //  4
    listed,      //  5
    lengths,     //  6
    clued,       //  7
    listed,      //  8
    initials,    //  9
    clued,       // 10
    clued,       // 11
    listed,      // 12
    listed,      // 13
    clued,       // 14
    samples,     // 15
    listed,      // 16
    categorised, // 17
    clued,       // 18
    categorised, // 19
    clued,       // 20
};

/// Cells are as wide as the columns allow, so a tall grid grows up and down into the rest of the
/// screen, where whole rows could not be touched.
void requireBoardWithinReach(const PuzzleFile& puzzle)
{
    constexpr double photoBottom = -111;
    constexpr double statusBarTop = 415;

    const Grid& grid = puzzle.puzzleGrid;
    const GridGeometry board(grid, puzzle.logicNumber);
    const bool isUnderPhoto =
        puzzle.logicNumber == photoType && board.span({1, 1}).bottom() <= photoBottom;
    require(board.span({1, grid.rows()}).top < statusBarTop && !isUnderPhoto,
            "the grid is too tall for its width");
}

void requirePlayable(const PuzzleFile& puzzle)
{
    const Words answers = puzzle.answers();
    require(!answers.empty(), "there are no answers");
    require(answers.size() <= maxAnswers, "there are more answers than the panel holds");
    requireBoardWithinReach(puzzle);
    checkOfType.at(puzzle.logicNumber - 1)(puzzle, answers);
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
