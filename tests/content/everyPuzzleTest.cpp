/*
 * Solves each shipped puzzle independently with a Solver and holds the readings it finds against
 * the answers, the word lists and the theme lists. answerReadings supplies the cells that answers
 * occupy, from which the tests derive crossings, permitted overlaps and filler letters. Crosswords
 * are instead rebuilt from their entries into a map of cells, which countRuns and eraseConnected
 * then examine. The last test looks at the dictionary alone.
 */
#include "shipped.h"
#include "state/text.h"
#include "themes.h"
#include "validate/wordList.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

namespace roamly::content {
namespace {

// An answer that is listed twice adds its readings twice, and one with several places adds them
// all.
std::vector<Reading> answerReadings(const ShippedPuzzle& puzzle, const Solver& solver)
{
    std::vector<Reading> readings;
    for (const std::string& answer : puzzle.answers)
        std::ranges::copy(solver.find(answer), std::back_inserter(readings));
    return readings;
}

TEST(EveryPuzzle, HoldsEachAnswerInOnePlaceAndAnswersCross)
{
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        const Solver solver(puzzle.file.puzzleGrid);
        for (const std::string& answer : puzzle.answers) {
            const std::size_t places = solver.find(answer).size();
            // An answer of up to three letters turns up again by chance too easily to forbid it.
            // No answer may have zero places, whatever its length.
            const bool mayRepeat = puzzle.usesDictionary() || answer.size() < 4;
            ASSERT_TRUE(places == 1 || (places > 1 && mayRepeat)) << puzzle.name << ' ' << answer;
            ASSERT_LE(std::ranges::count(puzzle.answers, answer), 2) << puzzle.name;
            ASSERT_TRUE(puzzle.file.lengthRule().allows(std::ssize(answer))) << puzzle.name;
        }

        // Maps each cell to the axes on which answers run through it. With steps from -1 to 1,
        // column * 3 + row gives 3 for across, 1 for down, and 4 and 2 for the diagonals. The
        // absolute value makes opposite directions equal, so a word read over another one backward
        // is no crossing.
        std::map<int, std::set<int>> axesThrough;
        for (const Reading& reading : answerReadings(puzzle, solver)) {
            for (const int cell : reading.cells)
                axesThrough[cell].insert(std::abs(reading.columnStep * 3 + reading.rowStep));
        }
        // One shared cell in the whole puzzle is enough; answers that cross nothing are allowed
        // beside it.
        ASSERT_TRUE(std::ranges::any_of(axesThrough, [](auto& at) { return at.second.size() > 1; }))
            << puzzle.name;
    }
}

TEST(EveryPuzzle, SpellsNothingOffensive)
{
    const auto offensive = wordLists({"offensive", "unwanted"});
    // Coarse words read only inside a longer answer, gloomy ones only in or as an answer.
    const std::pair<std::set<std::string>, std::size_t> inAnswersOnly[] = {
        {wordLists({"coarse"}), 1}, {wordLists({"gloomy"}), 0}};
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        const Solver solver(puzzle.file.puzzleGrid);
        // These words may not read anywhere, not even inside an answer.
        for (const std::string& word : offensive)
            ASSERT_TRUE(solver.find(word).empty()) << puzzle.name << ' ' << word;

        // The letters of PASSPORT and of HOOP are nobody's fault.
        const std::vector<Reading> answers = answerReadings(puzzle, solver);
        // With extraLetters 1, a word of four letters needs an answer of at least five cells
        // around it. With 0 the answer may be the word itself.
        for (const auto& [words, extraLetters] : inAnswersOnly) {
            for (const std::string& word : words) {
                for (const Reading& reading : solver.find(word)) {
                    // Each place of the word needs an answer that covers it completely. One stray
                    // reading in the filler fails, even if another lies within an answer.
                    // liesWithin ignores direction, so a word read backward through an answer
                    // passes.
                    ASSERT_TRUE(std::ranges::any_of(answers,
                                                    [&](const Reading& answer) {
                                                        return reading.liesWithin(answer) &&
                                                               answer.cells.size() >=
                                                                   word.size() + extraLetters;
                                                    }))
                        << puzzle.name << ' ' << word;
                }
            }
        }
    }
}

TEST(EveryPuzzle, HidesNoWordOfItsThemeThatItWouldRefuse)
{
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        for (const WrittenTheme* theme : themesOf(puzzle)) {
            const Solver solver(puzzle.file.puzzleGrid);
            for (const std::string& word : theme->words) {
                // A player who finds a theme word expects it to count, so a word that is not among
                // the answers must not read anywhere in the grid.
                ASSERT_TRUE(std::ranges::count(puzzle.answers, word) || solver.find(word).empty())
                    << puzzle.name << ' ' << word;
            }
        }
    }
}

TEST(EveryPuzzle, HasFillerThatLooksLikeEnglish)
{
    std::map<char, double> counts;
    double total = 0;
    for (const ShippedPuzzle& puzzle : regularPuzzles().first(1000)) {
        const state::Grid& grid = puzzle.file.puzzleGrid;
        std::set<int> used;
        // Readings own their cells, so they outlive the temporary solver.
        for (const Reading& reading : answerReadings(puzzle, Solver(grid)))
            used.insert(reading.cells.begin(), reading.cells.end());
        for (int cell = 0; cell < grid.columns() * grid.rows(); ++cell) {
            const char letter = grid.at({cell % grid.columns() + 1, cell / grid.columns() + 1});
            // Used cells belong to answers and would distort the shares. The capital check leaves
            // out whatever else a cell may hold, such as a wildcard.
            if (!used.contains(cell) && state::isCapital(letter)) {
                ++counts[letter];
                ++total;
            }
        }
    }
    const std::map<char, double> english{{'E', 0.12}, {'T', 0.09},  {'A', 0.08},  {'N', 0.07},
                                         {'L', 0.04}, {'B', 0.015}, {'Q', 0.001}, {'Z', 0.001}};
    // The tolerance has a fixed part for the rare letters: E may lie within 0.12 ± 0.043, while Q
    // with 0.001 ± 0.0033 may be missing altogether.
    for (const auto& [letter, share] : english)
        EXPECT_NEAR(counts[letter] / total, share, 0.003 + share / 3) << letter;
}

std::set<std::string> commonWords()
{
    // Every word with an X in front is rare, and the whole alphabet needs one.
    std::set<std::string> common = wordLists({"samples"});
    // An alternation and not a bracket expression: in UTF-8 each of these letters takes two bytes,
    // and a regex over char would match the bytes of a bracket one by one.
    const std::regex accentedE("é|è|ê");
    for (const char* spelling : {"english", "american", "british", "variant_1"}) {
        for (const int level : {10, 20, 35}) {
            const auto path = fmt::format("/usr/share/dict/scowl/{}-words.{}", spelling, level);
            for (const std::string& word : validate::readWordList(path)) {
                // Plain words skip the regex. Others have their accents replaced, so that CAFé is
                // stored as CAFE; one that still holds another character can't equal an answer
                // made of capitals.
                const bool isPlain = std::ranges::all_of(word, state::isCapital);
                common.insert(isPlain ? word : std::regex_replace(word, accentedE, "E"));
            }
        }
    }
    return common;
}

TEST(EveryPuzzle, HintsAtCommonWordsOfTheDictionary)
{
    const std::set<std::string> common = commonWords();
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        if (!puzzle.usesDictionary())
            continue;
        for (const std::string& answer : puzzle.answers) {
            // Two separate demands: the game must accept the answer, and the player must be likely
            // to know it.
            EXPECT_TRUE(dictionary().contains(answer)) << puzzle.name << ' ' << answer;
            EXPECT_TRUE(common.contains(answer)) << puzzle.name << ' ' << answer;
        }
    }
}

using CrosswordCells = std::map<std::pair<int, int>, char>;

/// Every run of two or more cells must be an entry, and there are no others.
std::size_t countRuns(const CrosswordCells& cells)
{
    // A run is counted at its first cell, the one with no neighbour before it but one after it.
    // For cells in columns 2, 3 and 4 of a row only column 2 adds 1. A cell without neighbours
    // adds nothing, and one that starts both across and down adds 2.
    std::size_t runs = 0;
    for (const auto& [place, letter] : cells) {
        const auto [column, row] = place;
        runs += !cells.contains({column - 1, row}) && cells.contains({column + 1, row});
        runs += !cells.contains({column, row - 1}) && cells.contains({column, row + 1});
    }
    return runs;
}

// Removes the given cell and everything that can be reached from it by steps across or down.
// Erasing comes before the recursion, since it also marks the cell as visited; otherwise two
// neighbours would call each other forever.
void eraseConnected(CrosswordCells& cells, int column, int row)
{
    if (cells.erase({column, row}) == 0)
        return;
    for (const int step : {-1, 1}) {
        eraseConnected(cells, column + step, row);
        eraseConnected(cells, column, row + step);
    }
}

TEST(EveryPuzzle, OfTheCrosswordTypeIsATrueCrosswordInsideTheWindow)
{
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        if (!puzzle.isOfType({state::crosswordType}))
            continue;
        CrosswordCells cells;
        for (const state::CrosswordEntry& entry : puzzle.file.crossword) {
            // An entry needs at least one character that is not a capital. An empty entry fails
            // too, because all_of holds for an empty range.
            ASSERT_FALSE(std::ranges::all_of(entry.answer, state::isCapital)) << puzzle.name;
            for (int place = 0; place < std::ssize(entry.answer); ++place) {
                const auto [column, row] = entry.start.moved(entry.direction, place);
                const char letter = entry.answer[place];
                // try_emplace keeps the letter that an earlier entry put here and returns it, so
                // entries that cross must agree on it.
                ASSERT_EQ(cells.try_emplace({column, row}, letter).first->second, letter)
                    << puzzle.name;
                // Places count from 1, so the first lies at offset 0. With a grid size of 12,
                // place 24 lies at 23 * 12 = 276 and is the last one allowed.
                ASSERT_LE((std::max(column, row) - 1) * puzzle.file.crosswordGridSize, 276)
                    << puzzle.name;
            }
        }
        // Touching entries would form additional runs, and an entry listed twice or lying inside
        // another would add none, so either alone upsets the balance.
        ASSERT_EQ(countRuns(cells), puzzle.file.crossword.size()) << puzzle.name;
        // The binding copies the key, which must survive the erasure of its own cell. Whatever
        // remains afterwards was not connected to it.
        const auto [column, row] = cells.begin()->first;
        eraseConnected(cells, column, row);
        ASSERT_TRUE(cells.empty()) << puzzle.name;
    }
}

TEST(EveryPuzzle, MarksEachClueOfAListOrBlockWithTwoPlainBytes)
{
    for (const ShippedPuzzle& puzzle : allPuzzles()) {
        if (!puzzle.isOfType({7, 11, 14, 18, 20}))
            continue;
        for (const std::string& clue : puzzle.file.puzzleClues) {
            ASSERT_GT(clue.size(), 2U) << puzzle.name;
            // The byte is taken as unsigned because a signed char would turn bytes from 0x80 up
            // into negative numbers. The first two bytes must be printable ASCII, so a multi-byte
            // character can't be split there.
            ASSERT_TRUE(std::ranges::all_of(clue.substr(0, 2),
                                            [](unsigned char byte) {
                                                return byte >= ' ' && byte < 0x7f &&
                                                       !state::isCapital(static_cast<char>(byte));
                                            }))
                << puzzle.name << ": " << clue;
        }
    }
}

TEST(Dictionary, HoldsOrdinaryWordsAndNothingElse)
{
    // Accepts 37,000 to 43,000 words, so lists may change a little without touching the test.
    EXPECT_NEAR(dictionary().size(), 40'000, 3'000);
    for (const char* word : {"CAT", "CATS", "BOXES", "WALKED", "COLOR", "CAFE", "GREY", "AXE",
                             "DONUT", "EMAIL", "APP", "GRAPES", "SPICES", "PASSPORT"})
        EXPECT_TRUE(dictionary().contains(word)) << word;
    for (const char* word : {"PARIS", "NASA", "ETC", "KHZ", "DONT", "XVI"})
        EXPECT_FALSE(dictionary().contains(word)) << word;
    for (const std::string& word : wordLists({"offensive", "unwanted", "coarse"}))
        EXPECT_FALSE(dictionary().contains(word)) << word;
}

} // namespace
} // namespace roamly::content
