/*
 * Turns a puzzle's kind and number into its name, analytics key and file paths. One table row per
 * kind supplies the fixed text, while the number alone tells a backup from a downloaded puzzle of
 * the day. Downloads resolve to the temporary directory, everything else to the folder in its row.
 */
#include "state/puzzleId.h"

#include "state/buildSettings.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace roamly::state {
namespace {

/// Day numbers lie far above this, and backup numbers below it.
constexpr int firstDayNumber = 1300;

struct KindFacts {
    PuzzleKind kind;
    std::string_view name;
    std::string_view numberParameter;
    std::string_view folder;
    std::string_view suffix;
};

// Daily and sponsored puzzles share a folder and their numbering, so the suffix keeps their files
// apart: number 7 gives 7.json and 7b.json.
constexpr std::array<KindFacts, 5> kinds{{
    {PuzzleKind::regular, "Regular", "regularPuzzleNumber", "puzzles", ""},
    {PuzzleKind::bonus, "Bonus", "bonusPuzzleNumber", "bonusPuzzles", ""},
    {PuzzleKind::inflight, "Inflight", "inflightPuzzleNumber", "inflightPuzzles", ""},
    {PuzzleKind::daily, "Daily", "dailyPuzzleNumber", "backupPuzzles", ""},
    {PuzzleKind::sponsored, "Sponsored", "sponsoredPuzzleNumber", "backupPuzzles", "b"},
}};

const KindFacts& factsOf(PuzzleKind kind)
{
    // The result is dereferenced unchecked, so a new enumerator needs a row in the table as well.
    return *std::ranges::find(kinds, kind, &KindFacts::kind);
}

bool isDownloaded(PuzzleId puzzle)
{
    return puzzle.isOfTheDay() && !puzzle.isBackup();
}

std::string fileName(PuzzleId puzzle, std::string_view extension)
{
    return fmt::format("{}{}.{}", puzzle.number, factsOf(puzzle.kind).suffix, extension);
}

} // namespace

std::string_view nameOf(PuzzleKind kind)
{
    return factsOf(kind).name;
}

std::optional<PuzzleKind> puzzleKindNamed(std::string_view name)
{
    const auto* found = std::ranges::find(kinds, name, &KindFacts::name);
    return found == kinds.end() ? std::nullopt : std::optional(found->kind);
}

std::string_view numberParameterOf(PuzzleKind kind)
{
    return factsOf(kind).numberParameter;
}

bool PuzzleId::isBackup() const
{
    return isOfTheDay() && number < firstDayNumber;
}

int PuzzleId::playedNumber(DayNumber today) const
{
    // A sponsored backup keeps its own small number.
    return kind == PuzzleKind::daily && isBackup() ? today : number;
}

platform::FilePath puzzleFilePath(PuzzleId puzzle)
{
    if (isDownloaded(puzzle))
        return {fileName(puzzle, "json"), platform::Directory::temporary};
    return fmt::format("{}/{}", factsOf(puzzle.kind).folder, fileName(puzzle, "json"));
}

std::optional<platform::FilePath> downloadedPhotoPath(PuzzleId puzzle)
{
    if (!isDownloaded(puzzle))
        return std::nullopt;
    return platform::FilePath(fileName(puzzle, "jpg"), platform::Directory::temporary);
}

int backupPuzzleNumber(DayOfYear day)
{
    // Day 0 and day backupPuzzleCount both give 1. Results must stay below firstDayNumber, or
    // isBackup() would take them for downloads.
    return day % backupPuzzleCount + 1;
}

} // namespace roamly::state
