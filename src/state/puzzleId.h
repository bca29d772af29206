// Which puzzle is meant, and where its files lie.
#pragma once

#include "platform/files.h"
#include "state/dates.h"

#include <optional>
#include <string_view>

namespace roamly::state {

/// A sponsored puzzle is what players know as the Fun Pack.
enum class PuzzleKind { regular, bonus, inflight, daily, sponsored };

/// "Regular", "Bonus", "Inflight", "Daily" or "Sponsored".
std::string_view nameOf(PuzzleKind kind);
std::optional<PuzzleKind> puzzleKindNamed(std::string_view name);
/// The analytics parameter that carries a puzzle's number, such as "bonusPuzzleNumber".
std::string_view numberParameterOf(PuzzleKind kind);

struct PuzzleId {
    PuzzleKind kind = PuzzleKind::regular;
    /// From 1. A downloaded Daily or Fun Pack is numbered by its day.
    int number = 1;

    /// A Daily or a Fun Pack.
    bool isOfTheDay() const { return kind == PuzzleKind::daily || kind == PuzzleKind::sponsored; }
    /// A built-in stand-in for a puzzle of the day.
    bool isBackup() const;
    /// The number under which it is played and recorded: a backup Daily runs under today's.
    int playedNumber(DayNumber today) const;

    friend bool operator==(PuzzleId, PuzzleId) = default;
};

platform::FilePath puzzleFilePath(PuzzleId puzzle);
/// The photo that is downloaded beside a puzzle of the day. Other puzzles have none.
std::optional<platform::FilePath> downloadedPhotoPath(PuzzleId puzzle);
/// The built-in puzzle that stands in when the download fails on a day of the year.
int backupPuzzleNumber(DayOfYear day);

} // namespace roamly::state
