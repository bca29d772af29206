// One puzzle, as its file describes it. A key that the puzzle's type does not read is left empty.
#pragma once

#include "platform/files.h"
#include "state/checked.h"
#include "state/grid.h"
#include "state/gridArt.h"
#include "state/puzzleId.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roamly::state {

inline constexpr int puzzleTypeCount = 21;

// The types that code outside their own rule and panel has to tell apart.
inline constexpr int hiddenAnswerType = 1;
inline constexpr int alphabetType = 2;
inline constexpr int phraseType = 5;
inline constexpr int lengthsType = 6;
inline constexpr int initialsType = 9;
inline constexpr int crosswordType = 12;
inline constexpr int photoType = 13;
inline constexpr int punctuatedPhraseType = 16;
/// Has no answers: it only says that the game needs an update.
inline constexpr int updateNoticeType = 21;

inline constexpr std::size_t shortestDictionaryWord = 3;
inline constexpr std::size_t longestDictionaryWord = 8;

using Words = std::vector<std::string>;

/// Which selections are judged at all.
struct LengthRule {
    int length = 3;
    /// Whether `length` is the only length, not the least.
    bool exact = false;

    bool allows(int letters) const { return exact ? letters == length : letters >= length; }

    friend bool operator==(LengthRule, LengthRule) = default;
};

/// The answer follows `left` and leads into `right`.
struct Bridge {
    std::string left;
    std::string right;
};

struct Category {
    std::string title;
    Words answers;
};

struct CrosswordEntry {
    /// Given letters are capitals.
    std::string answer;
    Cell start;
    /// Right or down.
    Direction direction = Direction::right;
};

struct PuzzleFile {
    int logicNumber = 1;
    Grid puzzleGrid;
    std::string puzzleText;
    /// As written, since case marks the given letters of type 3. See also `answers`.
    Words puzzleAnswers;

    std::optional<int> minLength;
    std::optional<int> exactLength;
    std::optional<int> wordLength;
    /// Seconds.
    double targetTime = 180;
    bool ratePuzzle = false;

    std::vector<GridGraphic> gridGraphic;
    std::optional<GridSprite> gridSprite;

    /// Types 4, 7, 11, 14, 18 and 20: one for each answer.
    std::vector<std::string> puzzleClues;
    /// Type 10: one for each answer.
    std::vector<Bridge> bridges;
    /// Types 5 and 16: lines of tokens, given letters in capitals.
    std::vector<Words> phrase;
    /// Types 17 and 19.
    std::vector<Category> categories;
    /// Type 12: the across entries, then the down entries.
    std::vector<CrosswordEntry> crossword;
    double crosswordGridSize = 0;
    /// Type 15: capital letters.
    std::optional<char> startsWith;
    std::optional<char> endsWith;
    /// Types 13, 14 and 18: file stems, which stay inside their folder. Empty when there is none.
    std::string puzzleGraphic;
    std::string country;
    std::string logo;

    LengthRule lengthRule() const;
    /// Everything there is to find, in capitals and in the type's order, wherever the type keeps
    /// it.
    Words answers() const;
    /// Whether a token of the phrase is one of the answers.
    bool isAnswerToken(std::string_view token) const;
};

/// A clue of a clue list without the two-byte marker that it begins with.
std::string_view withoutMarker(std::string_view clue);

/// The faults, among those that keep the screen from playing a puzzle, that a checker of files
/// may report in words of its own.
enum class Fault { other, lengthRule, clueCount };

struct Objection {
    Fault fault = Fault::other;
    /// The answer at fault, in capitals; empty for a fault of the whole file.
    std::string answer;
};

/// Whether to pass over a fault and look for the next.
using Excuse = std::function<bool(const Objection&)>;

/// Reads a file that has the keys its type needs, without asking whether it can be solved.
Checked<PuzzleFile> readPuzzleFile(std::string_view text);
/// Why the screen cannot show a puzzle or count its answers, if it cannot: the first fault that
/// `excused` does not pass over. A word that is merely missing from the grid is no reason: the
/// screen has no hint for it, and plays on.
std::optional<std::string> whyUnplayable(const PuzzleFile& puzzle, const Excuse& excused = {});

/// Both of the above: accepts only what the screen can open.
Checked<PuzzleFile> parsePuzzleFile(std::string_view text);
Checked<PuzzleFile> loadPuzzleFile(const platform::Files& files, PuzzleId puzzle);

} // namespace roamly::state
