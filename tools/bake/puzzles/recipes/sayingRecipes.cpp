/*
 * Turns the longer words of a phrase into blanks and hides them in a square grid. Both public
 * recipes share makeFromPhrase and differ only in whether the phrase has punctuation. draft()
 * wraps the text, splits the lines into tokens, blanks the words and checks the result. It runs as
 * a test on candidate phrases and once more on the chosen one; its verdict doesn't depend on the
 * random letters given, so the second run agrees with the first. The board comes last, because its
 * size follows from the answers.
 */
#include "bake/puzzles/recipes/recipes.h"
#include "bake/puzzles/recipes/wording.h"
#include "bake/puzzles/textFit.h"

#include <algorithm>
#include <sstream>

namespace roamly::bake::puzzles {
namespace {

constexpr TextBox headingBox{.fontSize = 46, .width = 500};
constexpr int mostLines = 3;
constexpr int narrowestLine = 11;
constexpr int widestLine = 16;
constexpr int fewestAnswers = 3;
constexpr int mostAnswers = 10;
constexpr int densestPercent = 62;
constexpr std::string_view punctuation = "(),:.!?'-&";

bool isPunctuated(const Phrase& phrase)
{
    return phrase.text.find_first_of(punctuation) != std::string::npos;
}

/// The narrowest lines that hold the text, as blank-separated pieces; empty when it is too long.
std::vector<Words> wrap(const std::string& text)
{
    for (int width = narrowestLine; width <= widestLine; ++width) {
        std::vector<Words> lines;
        // Counting the line as full makes the first piece open one, so lines.back() always exists.
        int used = width;
        std::istringstream pieces(upperCase(text));
        for (std::string piece; pieces >> piece;) {
            // The 1 is the blank before the piece: two pieces of 5 letters take 11 and just fit
            // the narrowest line. A piece is never split.
            used += 1 + lengthOf(piece);
            if (used > width) {
                lines.emplace_back();
                used = lengthOf(piece);
            }
            lines.back().push_back(piece);
        }
        if (std::ssize(lines) <= mostLines)
            return lines;
    }
    // Without lines there are no answers, and draft() then turns the phrase down.
    return {};
}

/// Words, and each punctuation mark on its own. A hyphen that joins is written "_".
Words tokensOf(const Words& pieces)
{
    Words tokens;
    for (const std::string& piece : pieces) {
        bool isInWord = false;
        for (const char character : piece) {
            // Only a letter that follows a letter continues a token. DON'T becomes DON, ' and T;
            // WELL-KNOWN becomes WELL, _ and KNOWN, while a hyphen standing alone stays "-".
            if (!isInWord || !isCapital(character))
                tokens.emplace_back();
            tokens.back() += character == '-' && piece.size() > 1 ? '_' : character;
            isInWord = isCapital(character);
        }
    }
    return tokens;
}

/// The DON of DON'T is no word, unlike the BIRD of BIRD'S; nor is what follows an apostrophe.
bool isFragment(const Words& tokens, std::size_t place)
{
    // blankOut rewrites tokens from left to right, but this still works: marks are never
    // rewritten, and the T ahead hasn't been reached yet.
    const bool endsInNot =
        place + 2 < tokens.size() && tokens[place + 1] == "'" && tokens[place + 2] == "T";
    return endsInNot || (place > 0 && tokens[place - 1] == "'");
}

/// Turns the words to find into blanks with some given letters, and lists them as the answers.
void blankOut(Workshop& workshop, Puzzle& puzzle)
{
    for (Words& tokens : puzzle.clueRows) {
        for (std::size_t place = 0; place < tokens.size(); ++place) {
            std::string& token = tokens[place];
            if (lengthOf(token) < shortestAnswer || isFragment(tokens, place))
                continue;
            // The answer must be stored first, as the next assignment overwrites the token in the
            // clue row.
            puzzle.answers.push_back(token);
            const bool giveFirst = workshop.challenge.step <= 3;
            // About a third of the letters, rounded to the nearest: one of 3, two of 5, three of
            // 8.
            token = withGivenLetters(token, (lengthOf(token) + 1) / 3, giveFirst, workshop.random);
        }
    }
}

/// One selection finds at most two answers, and a longer answer reads in one place only.
bool areDistinct(const Words& answers)
{
    return std::ranges::all_of(answers, [&](const std::string& answer) {
        // An answer reads inside itself, so one that stands alone has one holder and one twin. CAT
        // beside CATTLE has two holders but one twin, and fails.
        const auto holders = std::ranges::count_if(
            answers, [&](const std::string& other) { return readsInside(answer, other); });
        const auto twins = std::ranges::count(answers, answer);
        return holders == twins && twins <= 2;
    });
}

GridSize sizeFor(const Words& answers, const Challenge& challenge)
{
    int letters = 0;
    for (const std::string& answer : answers)
        letters += lengthOf(answer);
    // The longest answer must fit along a side. `answers` must not be empty, which draft() ensures
    // by asking for at least three.
    int side = std::max(squareSize(challenge.step / 2).columns,
                        lengthOf(std::ranges::max(answers, {}, lengthOf)));
    // Whole-number form of the density limit: 30 letters need a side of 7, as 36 × 62 is below
    // 3000 and 49 × 62 is above.
    while (side * side * densestPercent < letters * 100)
        ++side;
    return {side, side};
}

bool isDrawable(const Phrase& phrase)
{
    return fits(phrase.heading, headingBox) && std::ranges::all_of(phrase.text, [](char character) {
               return character == ' ' || isCapital(upperCase(character)) ||
                      punctuation.find(character) != std::string_view::npos;
           });
}

/// The puzzle without its board, if the phrase makes one.
std::optional<Puzzle> draft(Workshop& workshop, const Phrase& phrase)
{
    Puzzle puzzle{.text = phrase.heading, .sources = {sourceOf(phrase)}};
    for (const Words& pieces : wrap(phrase.text))
        puzzle.clueRows.push_back(tokensOf(pieces));
    blankOut(workshop, puzzle);
    const auto count = std::ssize(puzzle.answers);
    if (count < fewestAnswers || count > mostAnswers || !areDistinct(puzzle.answers) ||
        !isDrawable(phrase))
        return std::nullopt;
    return puzzle;
}

std::optional<Puzzle> makeFromPhrase(Workshop& workshop, bool punctuated)
{
    const auto suits = [&](const Phrase& phrase) {
        // The cheap tests come first, since draft() does the whole work of wrapping and blanking.
        return isPunctuated(phrase) == punctuated &&
               workshop.history.ageOf(sourceOf(phrase)) == History::never &&
               draft(workshop, phrase);
    };
    const Phrase* phrase = workshop.pick(workshop.material.phrases, suits, Rest::forever);
    auto puzzle = phrase ? draft(workshop, *phrase) : std::nullopt;
    if (!puzzle)
        return std::nullopt;
    puzzle->board = {Grid(sizeFor(puzzle->answers, workshop.challenge))};
    return workshop.finish(std::move(*puzzle));
}

} // namespace

std::optional<Puzzle> makeSaying(Workshop& workshop)
{
    return makeFromPhrase(workshop, false);
}

std::optional<Puzzle> makePunctuatedSaying(Workshop& workshop)
{
    return makeFromPhrase(workshop, true);
}

} // namespace roamly::bake::puzzles
