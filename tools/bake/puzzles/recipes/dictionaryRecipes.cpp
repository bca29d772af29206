// These types accept any dictionary word. Their listed answers prove that the puzzle can be solved
// and are what the hints reveal.
#include "bake/puzzles/answerSet.h"
#include "bake/puzzles/boards.h"
#include "bake/puzzles/recipes/recipes.h"
#include "bake/puzzles/recipes/wording.h"
#include "bake/puzzles/textFit.h"

#include <algorithm>
#include <set>

namespace roamly::bake::puzzles {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// makeAlphabet draws up to 16 initials from these 20. Were there fewer than it asks for, resize
// would pad with null characters, which a Pattern reads as an open first letter.
constexpr std::string_view easyInitials = "ABCDEFGHILMNOPRSTUVW";
// S stands twice here, as E and T do in ruleEnds, which gives these letters two places in the
// draw.
constexpr std::string_view ruleStarts = "ABCDFGHLMPRSSTW";
constexpr std::string_view ruleEnds = "DEEGHKLMNPRTTY";
constexpr TextBox ruleBox{.fontSize = 48, .width = 500, .lines = 3};
// After this many cells have been turned down, the puzzle simply stays without the wildcard.
constexpr int wildcardTries = 30;

/// What a sample answer must be like; zero leaves a trait open.
struct Pattern {
    int length = 0;
    char first = 0;
    char last = 0;
    int longest = longestDictionaryWord;

    bool matches(const std::string& word) const
    {
        // The word must not be empty when a first or last letter is set, because front() and
        // back() need a character. The limit of `longest` holds even when an exact length is
        // given.
        return (first == 0 || word.front() == first) && (last == 0 || word.back() == last) &&
               (length == 0 || lengthOf(word) == length) && lengthOf(word) <= longest;
    }
};

/// Hides one sample answer for each pattern.
std::optional<Puzzle> withSamples(Workshop& workshop, Puzzle puzzle,
                                  const std::vector<Pattern>& patterns)
{
    AnswerSet answers(puzzle.board.grid, static_cast<int>(patterns.size()));
    for (const Pattern& pattern : patterns) {
        // The words are picked one after another, so admits() judges each candidate against those
        // already added. The order of the patterns is therefore the order in which they get their
        // choice.
        const std::string* word = workshop.pick(
            workshop.lexicon.samples,
            [&](const std::string& each) { return pattern.matches(each) && answers.admits(each); },
            Rest::none);
        // A single pattern without a word gives up the whole puzzle, since the panel's text
        // promises an answer for each of them.
        if (!word)
            return std::nullopt;
        answers.add(*word);
        // Appended, not assigned: makeInitials has already put its keyword among the sources.
        puzzle.sources.push_back(*word);
    }
    puzzle.answers = answers.words();
    return workshop.finish(std::move(puzzle));
}

std::vector<Pattern> onePerInitial(std::string_view initials, int length, int longest)
{
    std::vector<Pattern> patterns;
    // A length of 0 leaves only `longest` to limit the word.
    for (const char initial : initials)
        patterns.push_back({.length = length, .first = initial, .longest = longest});
    return patterns;
}

bool hasDistinctLetters(const std::string& word)
{
    // A set drops repeats, so the sizes differ as soon as a letter recurs: LEVEL has five letters
    // but a set of three.
    return std::set(word.begin(), word.end()).size() == word.size();
}

Pattern drawRule(Workshop& workshop)
{
    // All three traits are drawn first, then one of six rules decides which of them count. A rule
    // sets one trait or two, never all three, which would leave few words to find.
    const int length = workshop.random.between(4, workshop.challenge.step >= 3 ? 6 : 5);
    const char first = workshop.random.pick(ruleStarts);
    const char last = workshop.random.pick(ruleEnds);
    const std::array<Pattern, 6> rules{{{.length = length},
                                        {.first = first},
                                        {.last = last},
                                        {.length = length, .first = first},
                                        {.length = length, .last = last},
                                        {.first = first, .last = last}}};
    return workshop.random.pick(rules);
}

/// The panel's heading, with the widest count that a puzzle of this generator asks for.
std::string headingOf(const Pattern& rule)
{
    // Only which traits are set matters here, not their values. A rule for S and T is measured as
    // "Find fourteen words that start with W", with "and end with W" on a second line, so the
    // result of the fit doesn't depend on the letters drawn.
    std::string heading = rule.length ? "Find fourteen 5-letter words" : "Find fourteen words";
    if (rule.first)
        heading += " that start with W";
    if (rule.last)
        heading += rule.first ? "\nand end with W" : " that end with W";
    return heading;
}

/// Turns a letter into a wildcard, where that lets nothing unwelcome be spelled.
void addWildcard(Workshop& workshop, Puzzle& puzzle)
{
    // A reference to the puzzle's own grid, which stays unchanged until a candidate copy passes
    // every test.
    const Grid& original = puzzle.board.grid;
    for (int attempt = 0; attempt < wildcardTries; ++attempt) {
        // Cells on the edge are left out: with 8 columns the draw runs from 1 to 6. The grid needs
        // at least three columns and three rows for this range to exist.
        const Cell cell{workshop.random.between(1, original.columns() - 2),
                        workshop.random.between(1, original.rows() - 2)};
        Grid grid = original;
        grid[cell] = Grid::wildcard;
        // Comparing the number of finds, instead of asking for none, keeps a word that could be
        // read before from blocking every wildcard.
        const auto readsAnew = [&](const std::string& word) {
            return grid.find(word).size() > original.find(word).size();
        };
        // All wildcards of one selection take the same letter, so no two stand in line.
        const auto isInLine = [&](Cell other) {
            // Two cells share a line when they have the same column, the same row or equal
            // distances in both. Distances of 2 and 2 are a diagonal; 1 and 2 are no line. A cell
            // is in line with itself, so an existing wildcard is never chosen again.
            const int columns = std::abs(other.column - cell.column);
            const int rows = std::abs(other.row - cell.row);
            return columns == 0 || rows == 0 || columns == rows;
        };
        // The search through the unwelcome words copes with the whole grid for each word, so it
        // comes after the two cheap tests.
        if (isCapital(original[cell]) &&
            std::ranges::none_of(original.cellsWith(Grid::wildcard), isInLine) &&
            std::ranges::none_of(workshop.lexicon.unwelcome, readsAnew)) {
            // This overwrites what `original` refers to, so the loop must end here.
            puzzle.board.grid = std::move(grid);
            return;
        }
    }
}

} // namespace

std::optional<Puzzle> makeAlphabet(Workshop& workshop)
{
    const Challenge& challenge = workshop.challenge;
    // The top step asks for all 26 letters, including those that easyInitials leaves out, and gets
    // the next larger board and shorter words to make room for them.
    if (challenge.step == Challenge::topStep) {
        Puzzle puzzle{.board = {Grid(squareSize(challenge.step + 1))},
                      .text = "Find a word for every letter, A to Z"};
        return withSamples(workshop, std::move(puzzle), onePerInitial(alphabet, 0, 5));
    }

    std::string initials(easyInitials);
    workshop.random.shuffle(initials);
    // Cutting a shuffled string keeps a random choice of letters. The final 0 belongs to the top
    // step, which has returned above.
    initials.resize(challenge.byStep({6, 8, 10, 13, 16, 0}));
    // Back in alphabetical order, which is also the order in which the samples are chosen.
    std::ranges::sort(initials);
    Puzzle puzzle{.board = {Grid(squareSize(challenge.step))},
                  .text = "Find " + countText(lengthOf(initials)) +
                          " words with different first letters"};
    return withSamples(workshop, std::move(puzzle), onePerInitial(initials, 0, 6));
}

std::optional<Puzzle> makeInitials(Workshop& workshop)
{
    const int count = workshop.challenge.byStep({4, 5, 6, 7, 8, 8});
    // The keyword supplies the initials. Its letters must differ, or two patterns would ask for
    // the same first letter.
    const std::string* keyword = workshop.pick(workshop.lexicon.samples, [&](const auto& word) {
        return lengthOf(word) == count && hasDistinctLetters(word);
    });
    if (!keyword)
        return std::nullopt;

    // Filler is full of three-letter words, so a larger board asks for longer ones.
    const int length = workshop.challenge.byStep({0, 0, 4, 5, 5, 6});
    const std::string kind = length ? std::to_string(length) + "-letter word" : "word";
    Puzzle puzzle{.board = freeBoard(workshop),
                  .text = "Start a " + kind + " with each letter",
                  .exactLength = length,
                  .sources = {*keyword}};
    return withSamples(workshop, std::move(puzzle),
                       onePerInitial(*keyword, length, longestDictionaryWord));
}

std::optional<Puzzle> makeWordLengths(Workshop& workshop)
{
    const Challenge& challenge = workshop.challenge;
    // The number of different lengths, from 1 or 2 on the first step to 4 or 5 on the last. With
    // `shortest` at 4 and five lengths, the longest words have 8 letters.
    const int rows = challenge.byStep({2, 3, 3, 3, 4, 5}) - workshop.random.between(0, 1);
    const int shortest = challenge.step <= 1 ? 3 : workshop.random.between(3, 4);
    const int count = challenge.byStep({4, 6, 8, 10, 12, 14});

    // Shorter lengths get the odd words; the longest are chosen first, while there is room.
    std::vector<Pattern> patterns;
    patterns.reserve(count);
    // Deals the lengths in turn. Ten words over three lengths from 3 up give four words of 3
    // letters and three each of 4 and 5.
    for (int index = 0; index < count; ++index)
        patterns.push_back({.length = shortest + index % rows});
    std::ranges::stable_sort(patterns, std::greater{}, &Pattern::length);
    auto puzzle = withSamples(workshop, {.board = freeBoard(workshop)}, patterns);
    // The patterns ran from long to short for the sake of room; this turns the list round to start
    // with the short words.
    if (puzzle)
        std::ranges::reverse(puzzle->answers);
    return puzzle;
}

std::optional<Puzzle> makeWordRule(Workshop& workshop)
{
    const Pattern rule = drawRule(workshop);
    // Tested before any board is made, as no choice of words could save a heading that is too
    // wide.
    if (!fits(headingOf(rule), ruleBox))
        return std::nullopt;

    // A trait left open becomes an empty string, not a string that holds a null character.
    const auto letterText = [](char letter) { return std::string(letter ? 1 : 0, letter); };
    Puzzle draft{.board = freeBoard(workshop),
                 .wordLength = rule.length,
                 .startsWith = letterText(rule.first),
                 .endsWith = letterText(rule.last)};
    const int count = workshop.challenge.byStep({4, 5, 7, 9, 10, 12});
    // Every answer follows the same rule, so the pattern is simply repeated `count` times.
    auto puzzle = withSamples(workshop, std::move(draft), std::vector(count, rule));
    // Wildcards replace letters, so they can come only after the grid has been filled. A failed
    // puzzle skips the loop.
    for (int wildcards = workshop.random.between(0, 2); puzzle && wildcards > 0; --wildcards)
        addWildcard(workshop, *puzzle);
    return puzzle;
}

} // namespace roamly::bake::puzzles
