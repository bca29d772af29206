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

std::ptrdiff_t countEitherWayRound(const Words& answers, const std::string& word)
{

    return std::ranges::count_if(
        answers, [&](const std::string& answer) { return isEitherWayRound(answer, word); });
}

/// An answer with a digit or a mark in it can only be spelt by cells that hold just that.
bool canBeSpelt(const Grid& grid, const std::string& answer)
{
    // A blank would cut a double answer's read-out in the wrong place.
    const auto isSelectable = [](char c) { return kindOfCell(c) == CellKind::letter && c != ' '; };
    return std::ranges::all_of(answer, isCapital) ||
           (std::ranges::all_of(answer, isSelectable) && inpuzzleGrid(grid, answer));
}

/// Throws the first fault that is not excused.
class Requirements {
public:
    Requirements(const PuzzleFile& puzzle, const Excuse& excused)
        : puzzle_(puzzle), answers_(puzzle.answers()), excused_(excused)
    {
    }

    void requirePlayable() const;

private:
    void require(bool holds, std::string_view complaint, Fault fault = Fault::other) const
    {
        if (!holds && !(excused_ && excused_({fault, ""})))
            throw Refusal(std::string(complaint));
    }

    void require(bool holds, const std::string& answer, std::string_view complaint,
                 Fault fault = Fault::other) const
    {
        if (!holds && !(excused_ && excused_({fault, answer})))
            throw Refusal(fmt::format("the answer {} {}", answer, complaint));
    }

    void requireAllowedLength(const std::string& answer) const
    {
        const int length = static_cast<int>(answer.size());
        constexpr std::string_view complaint = "breaks the length rule";
        require(length >= 2, answer, complaint);
        require(puzzle_.lengthRule().allows(length), answer, complaint, Fault::lengthRule);
    }

    void listed() const
    {
        for (const std::string& answer : answers_) {
            requireAllowedLength(answer);
            require(canBeSpelt(puzzle_.puzzleGrid, answer), answer, "cannot be spelt on the board");
            // One selection counts as two finds at most.
            require(countEitherWayRound(answers_, answer) <= 2, answer, "is listed three times");
        }
    }

    void clued() const
    {
        listed();
        require(puzzle_.puzzleClues.size() + puzzle_.bridges.size() == answers_.size(),
                "the clues and the answers differ in number", Fault::clueCount);
    }

    void categorised() const
    {
        listed();
        require(puzzle_.categories.size() <= maxCategories, "there are too many categories");
    }

    /// The answers only stand for dictionary words, any of which will do.
    void samples() const
    {
        for (const std::string& answer : answers_)
            require(!answer.empty() && isCapital(answer.front()), answer, "begins with no letter");
    }

    void alphabet() const
    {
        samples();
        require(answers_.size() <= lettersOfTheAlphabet, "there are more answers than letters");
    }

    void initials() const
    {
        samples();
        const auto initial = [](const std::string& word) { return word.front(); };
        for (const std::string& answer : answers_) {
            require(std::ranges::count(answers_, initial(answer), initial) == 1, answer,
                    "shares its first letter");
        }
    }

    void lengths() const
    {
        for (const std::string& answer : answers_) {
            requireAllowedLength(answer);
            require(answer.size() >= shortestDictionaryWord &&
                        answer.size() <= longestDictionaryWord,
                    answer, "has a length that the dictionary lacks");
        }
    }

    void requireBoardWithinReach() const;

    using Check = void (Requirements::*)() const;
    static const std::array<Check, puzzleTypeCount - 1> checkOfType;

    const PuzzleFile& puzzle_;
    const Words answers_;
    const Excuse& excused_;
};

/// Every type but the update notice.
const std::array<Requirements::Check, puzzleTypeCount - 1> Requirements::checkOfType{
    &Requirements::listed,      //  1
    &Requirements::alphabet,    //  2
    &Requirements::listed,      //  3
    &Requirements::clued,       //  4
    &Requirements::listed,      //  5
    &Requirements::lengths,     //  6
    &Requirements::clued,       //  7
    &Requirements::listed,      //  8
    &Requirements::initials,    //  9
    &Requirements::clued,       // 10
    &Requirements::clued,       // 11
    &Requirements::listed,      // 12
    &Requirements::listed,      // 13
    &Requirements::clued,       // 14
    &Requirements::samples,     // 15
    &Requirements::listed,      // 16
    &Requirements::categorised, // 17
    &Requirements::clued,       // 18
    &Requirements::categorised, // 19
    &Requirements::clued,       // 20
};

/// Cells are as wide as the columns allow, so a tall grid grows up and down into the rest of the
/// screen, where whole rows could not be touched.
void Requirements::requireBoardWithinReach() const
{
    constexpr double photoBottom = -111;
    constexpr double statusBarTop = 415;

    const Grid& grid = puzzle_.puzzleGrid;
    const GridGeometry board(grid, puzzle_.logicNumber);
    const bool isUnderPhoto =
        puzzle_.logicNumber == photoType && board.span({1, 1}).bottom() <= photoBottom;
    require(board.span({1, grid.rows()}).top < statusBarTop && !isUnderPhoto,
            "the grid is too tall for its width");
}

void Requirements::requirePlayable() const
{
    require(!answers_.empty(), "there are no answers");
    require(answers_.size() <= maxAnswers, "there are more answers than the panel holds");
    requireBoardWithinReach();
    (this->*checkOfType.at(puzzle_.logicNumber - 1))();
}

} // namespace

std::optional<std::string> whyUnplayable(const PuzzleFile& puzzle, const Excuse& excused)
{
    try {
        if (puzzle.logicNumber != updateNoticeType)
            Requirements(puzzle, excused).requirePlayable();
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
}

} // namespace roamly::state
