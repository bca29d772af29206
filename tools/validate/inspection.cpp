#include "validate/inspection.h"

#include "state/findWordModule.h"
#include "state/text.h"
#include "validate/announcedCount.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace roamly::validate {
namespace {

constexpr std::array typesWithCountedClues{7, 10, 14};

/// The listed answers, the words of a phrase that have blanks, and the crossword's entries.
state::Words answersToCheck(const state::PuzzleFile& puzzle)
{
    state::Words answers = puzzle.puzzleAnswers;
    for (const state::Words& line : puzzle.phrase) {
        std::ranges::copy_if(line, std::back_inserter(answers), [](const std::string& token) {
            return token.size() > 2 && !std::ranges::all_of(token, state::isCapital);
        });
    }
    for (const state::CrosswordEntry& entry : puzzle.crossword)
        answers.push_back(entry.answer);
    std::ranges::transform(answers, answers.begin(), state::upperCased);
    return answers;
}

/// Whether a word's first or last letter is not the one that a rule of the file names.
bool breaksLetterRule(const std::optional<std::string>& letter, std::string_view wordsLetter)
{
    return letter && *letter != wordsLetter;
}

/// A complaint for each of the puzzle's own length and letter rules that a word breaks.
std::vector<std::string> brokenRules(const state::PuzzleFile& puzzle, const WrittenKeys& written,
                                     const std::string& word)
{
    const int length = static_cast<int>(word.size());
    const std::string theAnswer = ": The answer " + word;
    std::vector<std::string> complaints;
    if (puzzle.minLength && length < *puzzle.minLength)
        complaints.emplace_back(" has an answer shorter than the minLength!");
    if (puzzle.exactLength && length != *puzzle.exactLength)
        complaints.emplace_back(" has an answer that isn't exactLength!");
    if (puzzle.wordLength && length != *puzzle.wordLength)
        complaints.push_back(theAnswer + " isn't the right length!");
    const std::string_view letters = word;
    if (breaksLetterRule(written.startsWith, letters.substr(0, 1)))
        complaints.push_back(theAnswer + " doesn't start with the right letter!");
    if (breaksLetterRule(written.endsWith, letters.substr(letters.empty() ? 0 : length - 1)))
        complaints.push_back(theAnswer + " doesn't end with the right letter!");
    return complaints;
}

class Inspection {
public:
    Inspection(const state::PuzzleFile& puzzle, const WrittenKeys& written, int number,
               const Standards& standards)
        : puzzle_(puzzle), written_(written), number_(number), standards_(standards),
          answers_(answersToCheck(puzzle))
    {
    }

    std::vector<std::string> run() &&
    {
        checkCells();
        checkAnswersAreInGrid();
        checkOffensiveWords();
        checkAnswerRules();
        checkPictures();
        checkClueCount();
        checkAnnouncedCount();
        return std::move(findings_);
    }

private:
    void report(std::string_view rest, std::string_view opening = "")
    {
        findings_.push_back(fmt::format("{}Puzzle {}{}", opening, number_, rest));
    }

    void alert(std::string_view rest) { report(rest, "********ALERT! "); }

    void checkCells()
    {
        const state::Grid& grid = puzzle_.puzzleGrid;
        for (int row = 1; row <= grid.rows(); ++row) {
            for (int column = 1; column <= grid.columns(); ++column) {
                const char cell = grid.at({column, row});
                if (cell == '?')
                    alert(": There's a question mark in the grid.");
                if (cell >= 'a' && cell <= 'z')
                    alert(": There's a lowecase letter in the grid.");
            }
        }
    }

    void checkAnswersAreInGrid()
    {
        for (const std::string& answer : answers_) {
            if (!state::inpuzzleGrid(puzzle_.puzzleGrid, answer))
                alert(fmt::format(": The answer {} is missing from the grid.", answer));
        }
    }

    void checkOffensiveWords()
    {
        for (const std::string& word : standards_.offensiveWords) {
            if (state::inpuzzleGrid(puzzle_.puzzleGrid, word) &&
                brokenRules(puzzle_, written_, word).empty())
                report(fmt::format(": The word {} is findable in the grid.", word));
        }
    }

    void checkAnswerRules()
    {
        for (const std::string& answer : answers_) {
            for (const std::string& complaint : brokenRules(puzzle_, written_, answer))
                alert(complaint);
        }
    }

    void checkPictures()
    {
        for (const std::optional<std::string>& image : written_.gridGraphicImages) {
            if (!image || !standards_.imageLoads(*image))
                report(" has a bad gridGraphic name!", "******** FATAL ERROR! ");
        }
        if (puzzle_.logicNumber != state::photoType)
            return;
        // The reader keeps only a name that stays inside the pictures' folder.
        if (!written_.hasPuzzleGraphic)
            alert(" doesn't have a Photo Finder picture!");
        else if (puzzle_.puzzleGraphic.empty() ||
                 !standards_.imageLoads("gfx/misc/" + puzzle_.puzzleGraphic + ".jpg"))
            alert(" has a bad puzzleGraphic name!");
    }

    void checkClueCount()
    {
        const std::size_t clues = puzzle_.puzzleClues.size() + puzzle_.bridges.size();
        if (std::ranges::count(typesWithCountedClues, puzzle_.logicNumber) > 0 &&
            clues != answers_.size())
            report(" doesn't have the right number of clues!");
    }

    void checkAnnouncedCount()
    {
        if (puzzle_.logicNumber != state::hiddenAnswerType)
            return;
        const auto count = announcedCount(puzzle_.puzzleText);
        if (!count && puzzle_.puzzleText.find("path") == std::string::npos)
            report(" has an improperly formatted number!");
        if (count && *count != std::ssize(answers_))
            report(" doesn't have the right number of answers!");
    }

    const state::PuzzleFile& puzzle_;
    const WrittenKeys& written_;
    int number_;
    const Standards& standards_;
    state::Words answers_;
    std::vector<std::string> findings_;
};

} // namespace

std::vector<std::string> inspect(const state::PuzzleFile& puzzle, const WrittenKeys& written,
                                 int number, const Standards& standards)
{
    return Inspection(puzzle, written, number, standards).run();
}

} // namespace roamly::validate
