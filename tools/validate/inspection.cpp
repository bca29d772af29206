/*
 * Compares what a puzzle file says with its own rules and with the shared standards, and gathers
 * the mistakes as lines ready to print. inspect() builds one Inspection, which first collects the
 * answers in capitals and then runs its checks in a fixed order, which is also the order of the
 * lines. The functions for broken rules serve two checks: an answer's complaints are reported,
 * while an offensive word's complaints keep it from being reported. Beside the lines, Findings
 * records which length and clue mistakes were told, and tellOf() answers from that record.
 */
#include "validate/inspection.h"

#include "state/findWordModule.h"
#include "state/text.h"
#include "validate/announcedCount.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>

namespace roamly::validate {
namespace {

constexpr std::array phraseTypes{state::phraseType, state::punctuatedPhraseType};
constexpr std::array typesWithCountedClues{7, 10, 14};

// A puzzle whose type could not be read belongs to no list, so the checks for particular types
// pass it by.
bool isOfAny(std::optional<int> type, std::span<const int> types)
{
    return type && std::ranges::count(types, *type) > 0;
}

/// The listed answers, the words of a phrase that have blanks, and the crossword's entries.
state::Words answersToCheck(const WrittenPuzzle& puzzle)
{
    state::Words answers = puzzle.puzzleAnswers;
    if (isOfAny(puzzle.logicNumber, phraseTypes)) {
        for (const state::Words& line : puzzle.phrase) {
            // Of the tokens "THE", "A_" and "C_T" only the last is added: the first is all
            // capitals and the second too short.
            std::ranges::copy_if(line, std::back_inserter(answers), [](const std::string& token) {
                return token.size() > 2 && !std::ranges::all_of(token, state::isCapital);
            });
        }
    }
    if (puzzle.logicNumber == state::crosswordType)
        std::ranges::copy(puzzle.crosswordAnswers, std::back_inserter(answers));
    // This comes last because the test of the tokens above depends on their case as written. The
    // searches and rules that follow see capitals only.
    std::ranges::transform(answers, answers.begin(), state::upperCased);
    return answers;
}

/// A complaint for each of the puzzle's own length rules that a word breaks.
std::vector<std::string> brokenLengthRules(const WrittenPuzzle& puzzle, const std::string& word)
{
    // The rules are doubles, so the length becomes one too. An absent rule is passed over. A word
    // of 4 letters under a minLength of 5 and an exactLength of 6 gets two complaints.
    const auto length = static_cast<double>(word.size());
    std::vector<std::string> complaints;
    if (puzzle.minLength && length < *puzzle.minLength)
        complaints.emplace_back(" has an answer shorter than the minLength!");
    if (puzzle.exactLength && length != *puzzle.exactLength)
        complaints.emplace_back(" has an answer that isn't exactLength!");
    if (puzzle.wordLength && length != *puzzle.wordLength)
        complaints.push_back(": The answer " + word + " isn't the right length!");
    return complaints;
}

/// Whether a word's first or last letter is not the one that a rule of the file names.
bool breaksLetterRule(const std::optional<std::string>& letter, std::string_view wordsLetter)
{
    // The comparison is exact and the word's side holds at most one character, so a rule of "AB",
    // or of "", is broken by every word that has letters.
    return letter && *letter != wordsLetter;
}

/// A complaint for each of the puzzle's own letter rules that a word breaks.
std::vector<std::string> brokenLetterRules(const WrittenPuzzle& puzzle, const std::string& word)
{
    const std::string theAnswer = ": The answer " + word;
    const std::string_view letters = word;
    std::vector<std::string> complaints;
    if (breaksLetterRule(puzzle.startsWith, letters.substr(0, 1)))
        complaints.push_back(theAnswer + " doesn't start with the right letter!");
    // For an empty word, size() - 1 would wrap round to a huge position and substr would throw.
    if (breaksLetterRule(puzzle.endsWith, letters.substr(letters.empty() ? 0 : word.size() - 1)))
        complaints.push_back(theAnswer + " doesn't end with the right letter!");
    return complaints;
}

// Keeps references to the puzzle and the standards, so it must not outlive them. inspect() uses it
// as a temporary within one statement.
class Inspection {
public:
    Inspection(const WrittenPuzzle& puzzle, int number, const Standards& standards)
        : puzzle_(puzzle), number_(number), standards_(standards), answers_(answersToCheck(puzzle))
    {
    }

    // The && allows the call only on an object that is being given up, because the findings are
    // moved out of it.
    Findings run() &&
    {
        // A puzzle without a grid skips these three checks. Its answers are still held against the
        // length and letter rules below.
        if (puzzle_.puzzleGrid) {
            checkCells(*puzzle_.puzzleGrid);
            checkAnswersAreIn(*puzzle_.puzzleGrid);
            checkOffensiveWordsIn(*puzzle_.puzzleGrid);
        }
        checkAnswerRules();
        checkPictures();
        checkClueCount();
        checkAnnouncedCount();
        return std::move(findings_);
    }

private:
    void report(std::string_view rest, std::string_view opening = "")
    {
        // With number 12, a `rest` that starts with a blank or a colon reads on as "Puzzle 12 has
        // ..." or "Puzzle 12: ...".
        findings_.lines.push_back(fmt::format("{}Puzzle {}{}", opening, number_, rest));
    }

    void alert(std::string_view rest) { report(rest, "********ALERT! "); }

    void checkCells(const state::Grid& grid)
    {
        // Grid positions count from 1 and name the column first.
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

    void checkAnswersAreIn(const state::Grid& grid)
    {
        for (const std::string& answer : answers_) {
            if (!state::inpuzzleGrid(grid, answer))
                alert(fmt::format(": The answer {} is missing from the grid.", answer));
        }
    }

    void checkOffensiveWordsIn(const state::Grid& grid)
    {
        for (const std::string& word : standards_.offensiveWords) {
            // A word that breaks one of the puzzle's own rules is not reported: under a minLength
            // of 5, a findable word of four letters gets no line.
            if (state::inpuzzleGrid(grid, word) && brokenLengthRules(puzzle_, word).empty() &&
                brokenLetterRules(puzzle_, word).empty())
                report(fmt::format(": The word {} is findable in the grid.", word));
        }
    }

    void checkAnswerRules()
    {
        for (const std::string& answer : answers_) {
            const auto lengthComplaints = brokenLengthRules(puzzle_, answer);
            // Recorded once per answer, however many length rules it breaks, so that tellOf() can
            // recognise the same fault when the game's own check objects to it.
            if (!lengthComplaints.empty())
                findings_.wrongLengths.insert(answer);
            for (const std::string& complaint : lengthComplaints)
                alert(complaint);
            for (const std::string& complaint : brokenLetterRules(puzzle_, answer))
                alert(complaint);
        }
    }

    void checkPictures()
    {
        // Each entry gets its own line, whether its name was unusable or its image does not
        // decode.
        for (const std::optional<std::string>& image : puzzle_.gridGraphicImages) {
            if (!image || !standards_.imageLoads(*image))
                report(" has a bad gridGraphic name!", "******** FATAL ERROR! ");
        }
        // An empty type also differs from photoType and returns here.
        if (puzzle_.logicNumber != state::photoType)
            return;
        // Only a name that stays inside the pictures' folder is tried.
        if (!puzzle_.hasPuzzleGraphic)
            alert(" doesn't have a Photo Finder picture!");
        else if (puzzle_.puzzleGraphic.empty() ||
                 !standards_.imageLoads("gfx/misc/" + puzzle_.puzzleGraphic + ".jpg"))
            alert(" has a bad puzzleGraphic name!");
    }

    void checkClueCount()
    {
        // Without a readable list of clues there is no clueCount and nothing to compare.
        if (isOfAny(puzzle_.logicNumber, typesWithCountedClues) && puzzle_.clueCount &&
            *puzzle_.clueCount != answers_.size()) {
            findings_.wrongClueCount = true;
            report(" doesn't have the right number of clues!");
        }
    }

    void checkAnnouncedCount()
    {
        if (puzzle_.logicNumber != state::hiddenAnswerType || !puzzle_.puzzleText)
            return;
        const std::string& text = *puzzle_.puzzleText;
        // A text with no count is accepted when it speaks of a "path". A count that is found is
        // compared in any case: "Find six words" with five answers gets a line.
        const auto count = announcedCount(text);
        if (!count && text.find("path") == std::string::npos)
            report(" has an improperly formatted number!");
        if (count && *count != std::ssize(answers_))
            report(" doesn't have the right number of answers!");
    }

    const WrittenPuzzle& puzzle_;
    int number_;
    const Standards& standards_;
    state::Words answers_;
    Findings findings_;
};

} // namespace

bool Findings::tellOf(const state::Objection& objection) const
{
    // The answer must match a recorded one exactly, and the recorded ones are in capitals. A fault
    // of kind `other` has no record here, so it is never held to be told already.
    switch (objection.fault) {
    case state::Fault::lengthRule:
        return wrongLengths.contains(objection.answer);
    case state::Fault::clueCount:
        return wrongClueCount;
    case state::Fault::other:
        return false;
    }
    return false;
}

Findings inspect(const WrittenPuzzle& puzzle, int number, const Standards& standards)
{
    return Inspection(puzzle, number, standards).run();
}

} // namespace roamly::validate
