// The keys of a puzzle file, and which type reads which.
#include "state/jsonReader.h"
#include "state/puzzleFile.h"
#include "state/text.h"

#include <array>

namespace roamly::state {
namespace {

// Generous bounds on what a download may ask the screen to lay out.
constexpr std::size_t maxHeadingBytes = 4000;
// Sizes are in bytes of UTF-8, so an accented letter uses up two or more.
constexpr std::size_t maxEntryBytes = 500;
constexpr std::size_t maxListLength = 200;
constexpr std::size_t maxPhraseLines = 20;
constexpr std::size_t maxPhraseLineBytes = 100;
constexpr int maxCrosswordSide = 20;
constexpr double maxTargetSeconds = 1'000'000;

std::string textOfAtMost(std::size_t bytes, JsonValue value)
{
    std::string text = value.text();
    if (text.size() > bytes)
        value.refuse("is too long");
    return text;
}

// Takes a single argument so that listOf can call it for each entry.
std::string shortText(JsonValue value)
{
    return textOfAtMost(maxEntryBytes, value);
}

Words shortTexts(JsonValue list)
{
    // Counted before any text is read, so an overlong list is refused without copying its strings.
    if (list.entries().size() > maxListLength)
        list.refuse("has too many entries");
    return list.listOf(shortText);
}

// For lists whose length is fixed by something else, so callers may index the result up to `count`
// without checking. The entries are views and last no longer than the document.
std::vector<JsonValue> exactly(std::size_t count, JsonValue list)
{
    auto entries = list.entries();
    if (entries.size() != count)
        list.refuse("has the wrong number of entries");
    return entries;
}

// Each cell is one byte, so a row's size is its number of columns.
Grid readGrid(JsonValue grid)
{
    auto rows = grid.listOf([](JsonValue row) {
        const std::vector<char> cells = row.listOf(
            [](JsonValue cell) { return cell.character("has a cell that is not one character"); });
        return std::string(cells.begin(), cells.end());
    });
    // The order matters: front() may only be called once the list is known to have a row.
    if (rows.empty() || rows.front().empty())
        grid.refuse("is empty");
    if (rows.size() > maxGridSide || rows.front().size() > maxGridSide)
        grid.refuse("is too large");
    // Only the first row was measured above; matching it bounds the others too. Rows of 5, 5 and 4
    // cells are refused.
    for (const std::string& row : rows) {
        if (row.size() != rows.front().size())
            grid.refuse("is ragged");
    }
    return Grid(std::move(rows));
}

void text(JsonValue root, PuzzleFile& puzzle)
{
    puzzle.puzzleText = textOfAtMost(maxHeadingBytes, root["puzzleText"]);
}

void answers(JsonValue root, PuzzleFile& puzzle)
{
    puzzle.puzzleAnswers = shortTexts(root["puzzleAnswers"]);
}

void clues(JsonValue root, PuzzleFile& puzzle)
{
    puzzle.puzzleClues = shortTexts(root["puzzleClues"]);
}

// Clues, bridges and phrase lines all come from the key "puzzleClues" in different shapes, so a
// type may list only one of these three readers.
void bridges(JsonValue root, PuzzleFile& puzzle)
{
    puzzle.bridges = root["puzzleClues"].listOf([](JsonValue bridge) {
        const auto words = exactly(2, bridge);
        return Bridge{shortText(words[0]), shortText(words[1])};
    });
}

Words readPhraseLine(JsonValue line)
{
    Words tokens = shortTexts(line);
    std::size_t bytes = 0;
    for (const std::string& token : tokens)
        bytes += token.size();
    // Adds up the tokens alone, without gaps between them: twenty tokens of five bytes make 100
    // and just pass.
    if (bytes > maxPhraseLineBytes)
        line.refuse("has a line that is too long");
    return tokens;
}

void phrase(JsonValue root, PuzzleFile& puzzle)
{
    puzzle.phrase = root["puzzleClues"].listOf(readPhraseLine);
    if (puzzle.phrase.size() > maxPhraseLines)
        root["puzzleClues"].refuse("has too many lines");
}

void categories(JsonValue root, PuzzleFile& puzzle)
{
    // The key may be missing or empty here but may not hold words, because PuzzleFile::answers
    // would put them in front of the categories' own.
    if (root["puzzleAnswers"].isPresent())
        exactly(0, root["puzzleAnswers"]);
    const Words titles = shortTexts(root["categoryText"]);
    // Titles and lists are paired by position, so three titles demand exactly three lists.
    const auto lists = exactly(titles.size(), root["categoryAnswers"]);
    for (std::size_t i = 0; i < titles.size(); ++i)
        puzzle.categories.push_back({titles[i], shortTexts(lists[i])});
}

// The two lists run in parallel: the word at index 0 starts at the node at index 0. A node is a
// pair such as [2, 5], each number from 1 to maxCrosswordSide; anything else refuses the document.
void addCrosswordEntries(JsonValue answers, JsonValue nodes, Direction direction,
                         PuzzleFile& puzzle)
{
    const Words words = shortTexts(answers);
    const auto starts = exactly(words.size(), nodes);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto node = exactly(2, starts[i]);
        const Cell start{node[0].integer(1, maxCrosswordSide),
                         node[1].integer(1, maxCrosswordSide)};
        puzzle.crossword.push_back({words[i], start, direction});
    }
}

// All four lists have to be present, even if a direction has no entries. Across is read first,
// which fixes the order that PuzzleFile::answers passes on.
void crossword(JsonValue root, PuzzleFile& puzzle)
{
    addCrosswordEntries(root["acrossAnswers"], root["acrossAnswerNodes"], Direction::right, puzzle);
    addCrosswordEntries(root["downAnswers"], root["downAnswerNodes"], Direction::down, puzzle);
    puzzle.crosswordGridSize = root["crosswordGridSize"].number(10, 200);
}

// One complaint serves both checks, so "ab" and "a" are refused in the same words.
char readCapital(JsonValue value)
{
    constexpr std::string_view complaint = "is not one capital letter";
    const char letter = value.character(complaint);
    if (!isCapital(letter))
        value.refuse(complaint);
    return letter;
}

// A missing rule stays empty, but one that is present and malformed refuses the whole document.
void letterRules(JsonValue root, PuzzleFile& puzzle)
{
    puzzle.startsWith = root["startsWith"].ifPresent(readCapital);
    puzzle.endsWith = root["endsWith"].ifPresent(readCapital);
}

void photo(JsonValue root, PuzzleFile& puzzle)
{
    puzzle.puzzleGraphic = readPictureName(root["puzzleGraphic"]);
}

void flag(JsonValue root, PuzzleFile& puzzle)
{
    puzzle.country = readPictureName(root["country"]);
}

void logo(JsonValue root, PuzzleFile& puzzle)
{
    puzzle.logo = readPictureName(root["logo"]);
}

using KeyReader = void (*)(JsonValue root, PuzzleFile& puzzle);

// Indexed by logicNumber less one, so the rows must stay in type order. Unfilled places in a row
// are null: type 6 has one reader and two nulls, and type 21 has three nulls. A type that needs a
// fourth reader needs a wider row.
constexpr std::array<std::array<KeyReader, 3>, puzzleTypeCount> keysOfType{{
    {text, answers},        //  1 hidden answers
    {text, answers},        //  2 a word for each letter of the alphabet
    {text, answers},        //  3 letter blanks
    {text, answers, clues}, //  4 clue columns
    {text, phrase},         //  5 phrase
    {answers},              //  6 word lengths
    {answers, clues},       //  7 clue list
    {text, answers},        //  8 word list
    {text, answers},        //  9 a word for each given letter
    {answers, bridges},     // 10 word bridges
    {answers, clues},       // 11 clue block
    {crossword},            // 12 mini crossword
    {answers, photo},       // 13 photo finder
    {answers, clues, flag}, // 14 clues about a country
    {answers, letterRules}, // 15 word rule
    {text, phrase},         // 16 phrase with punctuation
    {categories},           // 17 categories
    {answers, clues, logo}, // 18 clues about a subject
    {categories},           // 19 categories with long titles
    {answers, clues},       // 20 clue list with double read-outs
    {},                     // 21 update notice
}};

void readOptionalKeys(JsonValue root, PuzzleFile& puzzle)
{
    const auto length = [](JsonValue value) { return value.integer(0, maxGridSide); };
    puzzle.minLength = root["minLength"].ifPresent(length);
    puzzle.exactLength = root["exactLength"].ifPresent(length);
    puzzle.wordLength = root["wordLength"].ifPresent(length);
    // Tested by hand rather than with ifPresent, so that a missing key leaves the default of 180
    // seconds in place.
    if (root["targetTime"].isPresent())
        puzzle.targetTime = root["targetTime"].number(0, maxTargetSeconds);
    // Unlike the keys above, a value of the wrong kind counts as false instead of refusing the
    // puzzle.
    puzzle.ratePuzzle = root["ratePuzzle"].ifUsable(&JsonValue::boolean).value_or(false);
    puzzle.gridGraphic = readGridGraphics(root);
    puzzle.gridSprite = readGridSprite(root);
}

} // namespace

Checked<PuzzleFile> readPuzzleFile(std::string_view text)
{
    // A Refusal thrown by any reader below is caught by readJson and returned, so no half-filled
    // puzzle gets out. Tables are lenient by default here, so {} passes for an empty list.
    return readJson(text, [](JsonValue root) {
        PuzzleFile puzzle;
        // Read first, because its range is what keeps the index into keysOfType within bounds.
        puzzle.logicNumber = root["logicNumber"].integer(1, puzzleTypeCount);
        // Every type needs a grid, even the update notice, which has no readers of its own.
        puzzle.puzzleGrid = readGrid(root["puzzleGrid"]);
        readOptionalKeys(root, puzzle);
        for (const KeyReader readKeys : keysOfType[puzzle.logicNumber - 1]) {
            // Skips the null places of types with fewer than three readers.
            if (readKeys)
                readKeys(root, puzzle);
        }
        return puzzle;
    });
}

} // namespace roamly::state
