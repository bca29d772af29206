// The saved state of one started puzzle.
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace roamly::state {

/// The puzzle clock stops after an hour.
inline constexpr int maxPuzzleSeconds = 3600;

/// One revealed hint letter.
struct SavedHint {
    /// The grid's character, so '+' for a wildcard.
    char hintLetter = 'A';
    /// The cell's centre from the top left of the content area, as saved files have it.
    int hintLetterX = 0;
    int hintLetterY = 0;
    std::string currentHintWord;
    /// The letters of the word revealed so far, this one included.
    int numberCurrentHintLetters = 0;

    /// `position` is the tile's offset from the screen centre.
    static SavedHint at(platform::Point position, char letter, std::string word, int revealed);
    platform::Point position() const;

    friend bool operator==(const SavedHint&, const SavedHint&) = default;
};

struct PuzzleProgress {
    // Values of `bestTime` that are not times.
    static constexpr double neverOpened = 0;
    static constexpr double opened = 0.5;
    static constexpr double solvedWithoutTime = 600;

    /// Regular puzzles only.
    std::optional<int> puzzleNumber;
    /// In the order found.
    std::vector<std::string> savedAnswers;
    /// Those revealed since the last answer was found.
    std::vector<SavedHint> savedHints;
    /// The clock, in seconds, when the last answer was found.
    std::optional<int> savedTime;
    /// Daily and Fun Pack: the number of the puzzle that this progress belongs to.
    std::optional<int> savedHintDate;
    /// Tells the built-in Daily from the downloaded one, which run under the same number.
    bool onBackupPuzzle = false;
    /// Bonus and inflight puzzles: seconds.
    double bestTime = neverOpened;

    bool wasOpened() const { return bestTime > neverOpened; }
    bool isSolved() const { return bestTime >= 1; }

    /// Notes the words of one accepted selection, which ends the saved hints.
    void addAnswers(const std::vector<std::string>& words, int clockSeconds);
    /// Back to an empty board at 0:00.
    void restart();
    /// Keeps the better time. Returns the best time before this solve; nothing on a first solve.
    std::optional<int> recordSolveTime(int seconds);

    friend bool operator==(const PuzzleProgress&, const PuzzleProgress&) = default;
};

} // namespace roamly::state
