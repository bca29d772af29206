/*
 * Makes puzzles whose answers are sorted under the titles of several themes. Both public recipes
 * only choose the counts and the title box; makeCategoryPuzzle picks the themes, then fills one
 * AnswerSet category by category. A shortage of themes or words yields no puzzle rather than a
 * smaller one.
 */
#include "bake/puzzles/recipes/recipes.h"
#include "bake/puzzles/recipes/themeWords.h"
#include "bake/puzzles/recipes/wording.h"
#include "bake/puzzles/textFit.h"

#include <algorithm>

namespace roamly::bake::puzzles {
namespace {

/// Narrower than the screen, because a finished title swells for a moment.
constexpr TextBox largeTitleBox{.fontSize = 38, .width = 410};
constexpr TextBox smallTitleBox{.fontSize = 30, .width = 510};

/// POSTCARD would be at home among things that list POSTCARDS.
bool areSameThing(const std::string& one, const std::string& other)
{
    // Only a single added S counts: BUS and BUSES remain different.
    return one == other || one + 'S' == other || one == other + 'S';
}

/// Themes without a word in common, so that every answer has one home.
std::vector<const Theme*> pickDistinctThemes(Workshop& workshop, int count, const TextBox& titleBox)
{
    std::vector<const Theme*> themes;
    // Sees the themes picked so far by reference, so each pick is tested against all earlier ones.
    const auto suits = [&](const Theme& candidate) {
        const auto overlaps = [&](const Theme* other) {
            return other->title == candidate.title ||
                   std::ranges::find_first_of(other->words, candidate.words, areSameThing) !=
                       other->words.end();
        };
        return fits(captionOf(candidate), titleBox) && std::ranges::none_of(themes, overlaps);
    };
    while (std::ssize(themes) < count) {
        const Theme* theme = pickTheme(workshop, suits);
        // All or nothing: with too few themes the list comes back empty, and the caller then ends
        // with an unfilled answer set.
        if (!theme)
            return {};
        themes.push_back(theme);
    }
    return themes;
}

std::optional<Puzzle> makeCategoryPuzzle(Workshop& workshop, int categories, int wordsEach,
                                         const TextBox& titleBox)
{
    const auto themes = pickDistinctThemes(workshop, categories, titleBox);
    // The words of all chosen themes together, so that a word is checked against the other
    // categories too, not just its own.
    Theme all;
    for (const Theme* theme : themes)
        all.words.insert(all.words.end(), theme->words.begin(), theme->words.end());

    Puzzle puzzle{.board = {Grid(squareSize(workshop.challenge.step))}};
    AnswerSet answers(puzzle.board.grid, categories * wordsEach);
    for (const Theme* theme : themes) {
        Category category{.title = captionOf(*theme)};
        for (const std::string& word : dealWords(workshop, *theme)) {
            if (std::ssize(category.answers) < wordsEach && answers.admits(word) &&
                !hidesThemeWord(word, all)) {
                answers.add(word);
                category.answers.push_back(word);
            }
        }
        puzzle.categories.push_back(std::move(category));
        puzzle.sources.push_back(sourceOf(*theme));
    }
    // No category takes more than its share, so the set is full only if every one got it: with 3
    // categories of 3, one that stops at 2 leaves 8 of 9.
    if (!answers.isFull())
        return std::nullopt;
    puzzle.answers = answers.words();
    return workshop.finish(std::move(puzzle), all.words);
}

} // namespace

std::optional<Puzzle> makeCategories(Workshop& workshop)
{
    const Challenge& challenge = workshop.challenge;
    // Both lists go by the same step and must be read in pairs: 2 × 2, 2 × 3, 2 × 3, 3 × 3, 3 × 4
    // and 4 × 3 answers.
    return makeCategoryPuzzle(workshop, challenge.byStep({2, 2, 2, 3, 3, 4}),
                              challenge.byStep({2, 3, 3, 3, 4, 3}), largeTitleBox);
}

std::optional<Puzzle> makeLongCategories(Workshop& workshop)
{
    const Challenge& challenge = workshop.challenge;
    return makeCategoryPuzzle(workshop, challenge.byStep({3, 3, 3, 4, 3, 4}),
                              challenge.byStep({1, 2, 2, 2, 3, 3}), smallTitleBox);
}

} // namespace roamly::bake::puzzles
