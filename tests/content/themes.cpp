/*
 * Matches a shipped puzzle to the written themes that its answers come from. themesOf takes the
 * headings that suit the puzzle's type, from its text, its raw JSON or its categories. identify
 * looks each one up by title or phrase and then checks the answers against the theme's words.
 */
#include "themes.h"

#include "state/jsonReader.h"
#include "state/text.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

namespace roamly::content {
namespace {

/// Each theme under its title and under its phrase, both in capitals.
using ThemeIndex = std::multimap<std::string, WrittenTheme>;

ThemeIndex readThemes(const std::string& name)
{
    ThemeIndex index;
    for (state::Words row : contentRows(name)) {
        // Without a leading "theme", either kind of row has its title, phrase and words at 0, 1
        // and 2.
        if (row.front() == "theme")
            row.erase(row.begin());
        if (row.size() != 3)
            continue;
        std::istringstream words(row[2]);
        const WrittenTheme theme{row[0], {std::istream_iterator<std::string>(words), {}}};
        index.emplace(state::upperCased(row[0]), theme);
        index.emplace(state::upperCased(row[1]), theme);
    }
    return index;
}

const WrittenTheme* identify(const ShippedPuzzle& puzzle, const std::string& heading,
                             const state::Words& answers)
{
    // Callers get pointers into these indexes, which stay as they are from the first call to the
    // end of the program.
    static const ThemeIndex journey = readThemes("themes");
    static const ThemeIndex magazine = readThemes("journey/magazine.txt");
    const ThemeIndex& index = puzzle.kind == state::PuzzleKind::inflight ? magazine : journey;

    // Themes may share a heading, so the first that holds all the answers wins. The heading's case
    // doesn't matter, but that of the answers does.
    for (auto [entry, end] = index.equal_range(state::upperCased(heading)); entry != end; ++entry) {
        const WrittenTheme& theme = entry->second;
        if (std::ranges::all_of(answers, [&](auto& word) { return theme.words.contains(word); }))
            return &theme;
    }
    throw std::runtime_error(puzzle.name + ": no theme \"" + heading + "\" has these answers");
}

} // namespace

std::vector<const WrittenTheme*> themesOf(const ShippedPuzzle& puzzle)
{
    const std::string& text = puzzle.file.puzzleText;
    std::vector<const WrittenTheme*> themes;
    if (puzzle.isOfType({1})) {
        // Skips two words: in "Find 5 animals" the second space is at 6, so the heading starts at
        // 7. With fewer than two spaces, npos + 1 wraps to 0 and the whole text is the heading.
        const std::size_t afterCount = text.find(' ', text.find(' ') + 1) + 1;
        themes.push_back(identify(puzzle, text.substr(afterCount), puzzle.answers));
    }
    if (puzzle.isOfType({3, 8}))
        themes.push_back(identify(puzzle, text, puzzle.answers));
    if (puzzle.isOfType({12})) {
        // The game doesn't read a crossword's text, which names its theme.
        const state::JsonDocument file(resources().read(puzzle.name).value());
        themes.push_back(identify(puzzle, file.root()["puzzleText"].text(), puzzle.answers));
    }
    // A category is matched by its own answers, not by those of the whole puzzle.
    for (const state::Category& category : puzzle.file.categories)
        themes.push_back(identify(puzzle, category.title, category.answers));
    return themes;
}

} // namespace roamly::content
