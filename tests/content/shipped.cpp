/*
 * Loads the baked resources and the source lists of content for the tests. Puzzles, dictionary and
 * file access sit in static locals that are filled at the first call and shared afterwards, while
 * word lists and rows are read anew each time. Everything baked goes through resources(); the text
 * files are opened below ROAMLY_CONTENT_DIR.
 */
#include "shipped.h"

#include "platform/desktop/stderrConsole.h"
#include "state/jsonReader.h"
#include "validate/wordList.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace roamly::content {
namespace {

using state::PuzzleKind;

// The order is a rule: regularPuzzles takes the first regularCount elements and relies on this
// kind being loaded first. The counts add up to 6644 + 160 + 180 + 172 + 172 = 7328.
constexpr std::array<std::pair<PuzzleKind, int>, 5> counts{{{PuzzleKind::regular, regularCount},
                                                            {PuzzleKind::bonus, 160},
                                                            {PuzzleKind::inflight, 180},
                                                            {PuzzleKind::daily, 172},
                                                            {PuzzleKind::sponsored, 172}}};

std::vector<ShippedPuzzle> loadPuzzles()
{
    std::vector<ShippedPuzzle> puzzles;
    for (const auto& [kind, count] : counts) {
        for (int number = 1; number <= count; ++number) {
            const std::string name = state::puzzleFilePath({kind, number}).name;
            const auto file = state::loadPuzzleFile(resources(), {kind, number});
            // The exception names the file. It also leaves the static in allPuzzles unset, so the
            // next test that asks loads again and fails the same way.
            if (!file)
                throw std::runtime_error(name + ": " + file.refusal());
            puzzles.push_back({name, kind, *file, file->answers()});
        }
    }
    return puzzles;
}

std::set<std::string> loadDictionary()
{
    std::set<std::string> words;
    for (std::size_t length = 3; length <= 8; ++length) {
        const auto name = fmt::format("dictionary/dictionaryHash{}.json", length);
        const state::JsonDocument table(resources().read(name).value());
        for (const state::JsonValue member : table.root().members()) {
            // A table may hold only keys of its own length, each with the value true. In the table
            // for 5, a key of four letters is refused.
            if (!member.boolean() || member.name().size() != length)
                member.refuse("does not belong in " + name);
            words.emplace(member.name());
        }
    }
    return words;
}

void addRows(const std::filesystem::path& path, std::vector<state::Words>& rows)
{
    // A file that can't be opened adds no rows and raises no error.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#') && !line.starts_with('['))
            rows.push_back(fieldsOf(line));
    }
}

} // namespace

state::Words fieldsOf(const std::string& line)
{
    std::istringstream fields(line);
    state::Words row;
    // std::ws skips the blanks before a field and substr cuts those after it. In an empty field
    // find_last_not_of returns npos, and npos + 1 wraps to 0, which gives an empty string. "a |
    // |b" becomes three fields, but a bar at the very end adds no empty one.
    for (std::string field; std::getline(fields >> std::ws, field, '|');)
        row.push_back(field.substr(0, field.find_last_not_of(' ') + 1));
    return row;
}

bool ShippedPuzzle::isOfType(std::initializer_list<int> types) const
{
    return std::ranges::count(types, file.logicNumber) > 0;
}

platform::desktop::DiskFiles& resources()
{
    // Declared before the files that are given it, so that it is destroyed after them.
    static platform::desktop::StderrConsole console;
    static platform::desktop::DiskFiles files(
        {platform::desktop::findDirectories(std::nullopt).resources, ".", "."}, console);
    return files;
}

std::vector<std::string> resourcesIn(const std::string& folder)
{
    const std::filesystem::path path = resources().locate(folder).value();
    std::vector<std::string> names;
    // The iterator promises no order, so callers must not rely on one.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        // The path relative to the folder is put behind the folder's name again, so the result can
        // be passed to resources().read.
        if (entry.is_regular_file())
            names.push_back(folder / entry.path().lexically_relative(path));
    }
    return names;
}

const std::vector<ShippedPuzzle>& allPuzzles()
{
    static const auto puzzles = loadPuzzles();
    return puzzles;
}

std::span<const ShippedPuzzle> regularPuzzles()
{
    // The span points into the static vector and stays valid until the program ends.
    return std::span(allPuzzles()).first(regularCount);
}

const std::set<std::string>& dictionary()
{
    static const auto words = loadDictionary();
    return words;
}

std::set<std::string> wordLists(std::initializer_list<const char*> names)
{
    std::set<std::string> words;
    // merge moves the words out of the temporary set; one that is already present stays behind and
    // is dropped with it.
    for (const char* name : names)
        words.merge(
            validate::readWordList(fmt::format("{}/words/{}.txt", ROAMLY_CONTENT_DIR, name)));
    return words;
}

std::vector<state::Words> contentRows(const std::string& name)
{
    const auto path = std::filesystem::path(ROAMLY_CONTENT_DIR) / name;
    std::vector<state::Words> rows;
    // A path that doesn't exist is no directory either, so it yields no rows.
    if (!is_directory(path)) {
        addRows(path, rows);
        return rows;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (entry.is_regular_file())
            addRows(entry.path(), rows);
    }
    return rows;
}

} // namespace roamly::content
