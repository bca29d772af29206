/*
 * Hides words from one theme and presents them as an announced count, a list or a row of blanks.
 * Each recipe first picks a theme whose text fits its panel, then settles the count and the board
 * size by the step, and leaves the choice of words to withThemeWords. Sorting and blanking happen
 * on the finished puzzle and change only how the answers are shown.
 */
#include "bake/puzzles/boards.h"
#include "bake/puzzles/recipes/recipes.h"
#include "bake/puzzles/recipes/themeWords.h"
#include "bake/puzzles/recipes/wording.h"
#include "bake/puzzles/textFit.h"

#include <algorithm>

namespace roamly::bake::puzzles {
namespace {

constexpr TextBox announcementBox{.fontSize = 50, .width = 500, .lines = 3};
constexpr TextBox listTitleBox{.fontSize = 44, .width = 500};
constexpr TextBox listedWordBox{.fontSize = 44, .width = 244};
constexpr TextBox blanksTitleBox{.fontSize = 48, .width = 520, .lines = 2};
constexpr int longestBlankedWord = 6;

/// A longer word list would reach down to the stars of a square board.
constexpr int mostWordsOverSquare = 6;

/// Fills the puzzle with `count` words of the theme that suit, and hides them.
std::optional<Puzzle> withThemeWords(Workshop& workshop, Puzzle puzzle, const Theme& theme,
                                     int count,
                                     const std::function<bool(const std::string&)>& suits)
{
    AnswerSet answers(puzzle.board.grid, count);
    // The deal decides which words get the first chance; one that is turned down gives way to the
    // next.
    for (const std::string& word : dealWords(workshop, theme)) {
        if (answers.admits(word) && suits(word) && !hidesThemeWord(word, theme))
            answers.add(word);
    }
    // The count is already part of the text or the layout, so a theme that yields too few words
    // fails instead of giving a smaller puzzle.
    if (!answers.isFull())
        return std::nullopt;
    puzzle.answers = answers.words();
    puzzle.sources = {sourceOf(theme)};
    return workshop.finish(std::move(puzzle), theme.words);
}

/// The validator would take "stone fruits" for a count of one.
bool seemsToHoldCount(const std::string& phrase)
{
    for (int count = 1; count <= 9; ++count) {
        // The blank is part of the search, but nothing is asked of what stands before the number:
        // "stone fruits" matches through "one ". From ten on countText writes digits, which the
        // last line covers.
        if (phrase.find(countText(count) + ' ') != std::string::npos)
            return true;
    }
    return phrase.find_first_of("0123456789") != std::string::npos;
}

} // namespace

std::optional<Puzzle> makeHiddenTheme(Workshop& workshop)
{
    const int count = workshop.challenge.byStep({4, 5, 6, 7, 9, 10});
    const auto announce = [&](const Theme& theme) {
        return "Find " + countText(count) + ' ' + theme.phrase;
    };
    // The text is measured with the real count, so `count` has to be known before the theme is
    // picked.
    const Theme* theme = pickTheme(workshop, [&](const Theme& candidate) {
        return !seemsToHoldCount(candidate.phrase) && fits(announce(candidate), announcementBox);
    });
    if (!theme)
        return std::nullopt;

    Puzzle puzzle{.board = themedBoard(workshop, squareSize(workshop.challenge.step), *theme),
                  .text = announce(*theme)};
    return withThemeWords(workshop, std::move(puzzle), *theme, count,
                          [](const std::string&) { return true; });
}

std::optional<Puzzle> makeWordList(Workshop& workshop)
{
    const Theme* theme = pickTheme(
        workshop, [](const Theme& candidate) { return fits(candidate.title, listTitleBox); });
    if (!theme)
        return std::nullopt;

    const int step = workshop.challenge.step;
    const int count = workshop.challenge.byStep({4, 6, 6, 8, 10, 12});
    // With 4 or 6 words the board is square; from 8 words on it is wide.
    const GridSize size = count <= mostWordsOverSquare ? squareSize(step) : wideSize(step);
    auto puzzle = withThemeWords(
        workshop, {.board = themedBoard(workshop, size, *theme), .text = theme->title}, *theme,
        count, [](const std::string& word) { return fits(word, listedWordBox); });
    // Sorted after the words are hidden, so the alphabet has no influence on which words are
    // chosen.
    if (puzzle)
        std::ranges::sort(puzzle->answers);
    return puzzle;
}

std::optional<Puzzle> makeLetterBlanks(Workshop& workshop)
{
    const Theme* theme = pickTheme(workshop, [&](const Theme& candidate) {
        return fits(captionOf(candidate), blanksTitleBox);
    });
    if (!theme)
        return std::nullopt;

    // Three lines of words fit over a board of up to 10 × 8, a fourth only over 8 × 6.
    const int step = workshop.challenge.step;
    // From step 3 on, some puzzles trade board size for words: 8 words over the small board
    // instead of 6 over a larger one.
    const bool isPacked = step >= 3 && workshop.chance(35);
    const int count = isPacked ? 8 : workshop.challenge.byStep({4, 6, 6, 6, 6, 6});
    const GridSize size = wideSize(isPacked ? 1 : std::min(step, 3));
    auto puzzle = withThemeWords(
        workshop, {.board = themedBoard(workshop, size, *theme), .text = captionOf(*theme)}, *theme,
        count, [](const std::string& word) { return lengthOf(word) <= longestBlankedWord; });
    if (!puzzle)
        return std::nullopt;

    for (const std::string& word : puzzle->answers) {
        // Both divisions round down. A word of 6 letters shows three on the easier steps and two
        // later; a word of 3 shows one on either.
        const int given = step <= 2 ? lengthOf(word) / 2 : lengthOf(word) / 3;
        // blankedAnswers runs parallel to the answers, so neither list may be reordered on its
        // own.
        puzzle->blankedAnswers.push_back(withGivenLetters(word, given, step <= 1, workshop.random));
    }
    return puzzle;
}

} // namespace roamly::bake::puzzles
