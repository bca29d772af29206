#include "bake/puzzles/recipes/crossword.h"
#include "bake/puzzles/recipes/recipes.h"
#include "bake/puzzles/recipes/themeWords.h"

#include <algorithm>

namespace roamly::bake::puzzles {
namespace {

/// From the centre of the first cell to that of the last, for a crossword centred in the window.
constexpr int windowSpan = 276;

constexpr int crosswordTries = 25;

/// A word that finds no crossing at first may find one once others are in.
constexpr int passes = 2;

} // namespace

std::optional<Puzzle> makeCrossword(Workshop& workshop)
{
    const Theme* theme = pickTheme(workshop, [](const Theme&) { return true; });
    if (!theme)
        return std::nullopt;

    // Under a board larger than 10 × 8 the message line would run into the window.
    const Challenge& challenge = workshop.challenge;
    const Grid blank(wideSize(std::clamp(challenge.step, 1, 3)));
    const int side = challenge.byStep({7, 7, 7, 8, 8, 9});
    for (int attempt = 0; attempt < crosswordTries; ++attempt) {
        Crossword crossword(side);
        AnswerSet answers(blank, challenge.byStep({4, 5, 6, 6, 7, 8}));
        const Words words = dealWords(workshop, *theme);
        for (int pass = 0; pass < passes; ++pass) {
            for (const std::string& word : words) {
                if (answers.admits(word) && !hidesThemeWord(word, *theme) &&
                    crossword.add(word, workshop.random))
                    answers.add(word);
            }
        }
        auto entries = crossword.entries(challenge.step <= 2 ? 45 : 38, workshop.random);
        if (!answers.isFull() || entries.empty())
            continue;
        return workshop.finish({.board = {blank},
                                .text = theme->title,
                                .answers = answers.words(),
                                .crossword = std::move(entries),
                                .crosswordCellSize = windowSpan / (side - 1),
                                .sources = {sourceOf(*theme)}},
                               theme->words);
    }
    return std::nullopt;
}

} // namespace roamly::bake::puzzles
