/*
 * Turns the JSON of a puzzle file into a WrittenPuzzle that keeps as much as can be read, so that
 * one bad value does not hide the rest from the checks. Values of the wrong kind become nothing,
 * an empty list, an empty text or a filler cell, depending on the key. Only text that readJson
 * refuses yields no puzzle.
 */
#include "validate/writtenPuzzle.h"

#include "state/gridArt.h"
#include "state/jsonReader.h"

#include <algorithm>
#include <limits>

namespace roamly::validate {
namespace {

using state::JsonValue;

/// Nothing when the value does not pass for a list.
std::optional<std::vector<JsonValue>> entriesIfList(JsonValue list)
{
    return list.ifUsable(&JsonValue::entries);
}

std::vector<JsonValue> entriesOf(JsonValue list)
{
    return entriesIfList(list).value_or(std::vector<JsonValue>{});
}

// Entries that are not usable as text are dropped, so the result can be shorter than the list in
// the file.
state::Words textsOf(JsonValue list)
{
    state::Words texts;
    for (const JsonValue entry : entriesOf(list)) {
        if (auto text = entry.ifUsable(&JsonValue::text))
            texts.push_back(std::move(*text));
    }
    return texts;
}

char cellOf(JsonValue cell)
{
    return cell.ifUsable([](JsonValue value) { return value.character(); }).value_or(noCell);
}

std::optional<state::Grid> readGrid(JsonValue grid)
{
    const auto rowValues = entriesIfList(grid);
    if (!rowValues)
        return std::nullopt;
    std::vector<std::string> rows;
    std::size_t columns = 0;
    for (const JsonValue row : *rowValues) {
        // The reference holds only until the next row is added, which is why it is taken anew in
        // each round.
        std::string& cells = rows.emplace_back();
        std::ranges::transform(entriesOf(row), std::back_inserter(cells), cellOf);
        columns = std::max(columns, cells.size());
    }
    // A Grid gets rows of equal length: with rows of 4 and 3 cells, the second gains one noCell at
    // its end. A row that is not a list becomes noCell throughout.
    for (std::string& row : rows)
        row.resize(columns, noCell);
    return state::Grid(std::move(rows));
}

std::optional<double> lengthRule(JsonValue rule)
{
    // The bounds span all finite doubles, so the range rules out no finite length, not even a
    // negative one.
    constexpr double anyNumber = std::numeric_limits<double>::max();
    return rule.ifUsable([&](JsonValue value) { return value.number(-anyNumber, anyNumber); });
}

std::optional<std::string> letterRule(JsonValue rule)
{
    if (!rule.isPresent())
        return std::nullopt;
    // A rule that is present but not text becomes "", which a word with letters always breaks, so
    // the mistake shows up in the checks.
    return rule.ifUsable(&JsonValue::text).value_or("");
}

void readLists(JsonValue root, WrittenPuzzle& puzzle)
{
    puzzle.puzzleAnswers = textsOf(root["puzzleAnswers"]);
    if (const auto clues = entriesIfList(root["puzzleClues"])) {
        // Counts every entry, while `phrase` takes only those that are lists themselves: three
        // clues of which one is a list give a clueCount of 3 and one line.
        puzzle.clueCount = clues->size();
        for (const JsonValue line : *clues) {
            if (entriesIfList(line))
                puzzle.phrase.push_back(textsOf(line));
        }
    }
    puzzle.crosswordAnswers = textsOf(root["acrossAnswers"]);
    std::ranges::copy(textsOf(root["downAnswers"]), std::back_inserter(puzzle.crosswordAnswers));
}

} // namespace

state::Checked<WrittenPuzzle> readWrittenPuzzle(std::string_view text)
{
    return state::readJson(text, [](JsonValue root) {
        WrittenPuzzle puzzle;
        // The game's reader refuses a document of another kind, and says why.
        if (!root.isObject())
            return puzzle;
        // A number outside the range of types leaves the type empty.
        puzzle.logicNumber = root["logicNumber"].ifUsable(
            [](JsonValue type) { return type.integer(1, state::puzzleTypeCount); });
        puzzle.puzzleGrid = readGrid(root["puzzleGrid"]);
        puzzle.puzzleText = root["puzzleText"].ifUsable(&JsonValue::text);
        readLists(root, puzzle);
        puzzle.minLength = lengthRule(root["minLength"]);
        puzzle.exactLength = lengthRule(root["exactLength"]);
        puzzle.wordLength = lengthRule(root["wordLength"]);
        puzzle.startsWith = letterRule(root["startsWith"]);
        puzzle.endsWith = letterRule(root["endsWith"]);
        puzzle.gridGraphicImages = state::gridGraphicImages(root);
        // Kept apart from the name, so that a missing picture and a badly named one can get
        // different complaints.
        puzzle.hasPuzzleGraphic = root["puzzleGraphic"].isPresent();
        puzzle.puzzleGraphic = state::readPictureName(root["puzzleGraphic"]);
        return puzzle;
    });
}

} // namespace roamly::validate
