/*
 * Turns a puzzle's file into a playable PuzzleFile, or a Refusal that says why not. Loading runs
 * through parsing, which reads the keys first and then checks the result with whyUnplayable. The
 * methods of PuzzleFile hide from callers which fields a type uses for its answers and length
 * rule.
 */
#include "state/puzzleFile.h"

#include "state/text.h"

#include <algorithm>

namespace roamly::state {

// The first of wordLength, exactLength and minLength that is present wins, even if it is 0. With
// none, three letters or more are allowed.
LengthRule PuzzleFile::lengthRule() const
{
    if (wordLength)
        return {*wordLength, true};
    if (exactLength)
        return {*exactLength, true};
    return minLength ? LengthRule{*minLength} : LengthRule{};
}

Words PuzzleFile::answers() const
{
    Words all = puzzleAnswers;
    for (const Category& category : categories)
        all.insert(all.end(), category.answers.begin(), category.answers.end());
    for (const CrosswordEntry& entry : crossword)
        all.push_back(entry.answer);
    for (const Words& line : phrase) {
        std::ranges::copy_if(line, std::back_inserter(all),
                             [this](const std::string& token) { return isAnswerToken(token); });
    }
    for (std::string& answer : all)
        answer = upperCased(answer);
    return all;
}

// In type 16 the token "PARIS" is given and "paris" is an answer. Tokens of one or two bytes are
// never answers.
bool PuzzleFile::isAnswerToken(std::string_view token) const
{
    // A punctuated phrase may hold words that are given whole, and these are not asked for.
    if (logicNumber == punctuatedPhraseType && std::ranges::all_of(token, isCapital))
        return false;
    return token.size() > 2;
}

std::string_view withoutMarker(std::string_view clue)
{
    // A marker of more than two bytes, such as a bullet, goes whole: half of it is not UTF-8.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // The minimum keeps a clue shorter than two bytes from being overrun; it becomes empty.
    clue.remove_prefix(std::min<std::size_t>(2, clue.size()));
    while (!clue.empty() && continuesCharacter(clue.front()))
        clue.remove_prefix(1);
    return clue;
}

Checked<PuzzleFile> parsePuzzleFile(std::string_view text)
{
    Checked<PuzzleFile> puzzle = readPuzzleFile(text);
    if (puzzle) {
        if (const auto reason = whyUnplayable(*puzzle))
            return Refusal(*reason);
    }
    return puzzle;
}

Checked<PuzzleFile> loadPuzzleFile(const platform::Files& files, PuzzleId puzzle)
{
    const auto text = files.read(puzzleFilePath(puzzle));
    if (!text)
        return Refusal("the file is missing");
    return parsePuzzleFile(*text);
}

} // namespace roamly::state
