/*
 * Walks through a numbered series of puzzle files, first to see that each exists and then to check
 * the content of the later ones. For each of those, checkContent() gathers the findings of
 * inspect() and asks the game's own reader and rules whether the puzzle would open. Mistakes all
 * go through report(), which prints and counts them, while headings and progress go straight to
 * the console and are not counted.
 */
#include "validate/puzzleValidator.h"

#include <fmt/core.h>

namespace roamly::validate {
namespace {

constexpr std::string_view starsLine = "******** ******** ******** ********";
constexpr int progressInterval = 100;

void printGap(platform::Console& console)
{
    console.print("");
    console.print("");
}

/// The first reason that the game would not open the puzzle.
std::optional<std::string> whyTheGameRefuses(std::string_view text, const Findings& findings)
{
    // A file that the reader refuses gives that refusal as the reason, and the rules of play are
    // not tried.
    const auto puzzle = state::readPuzzleFile(text);
    if (!puzzle)
        return puzzle.refusal();
    // A fault that the findings tell of in their own words is told once.
    return state::whyUnplayable(
        *puzzle, [&](const state::Objection& objection) { return findings.tellOf(objection); });
}

} // namespace

PuzzleValidator::PuzzleValidator(const platform::Files& files, platform::Console& console,
                                 Standards standards)
    : files_(files), console_(console), standards_(std::move(standards))
{
}

void PuzzleValidator::checkPuzzles(int count, const std::string& prefix, const Selection& selection)
{
    console_.print(starsLine);
    console_.print("******** Checking " + prefix);
    console_.print(starsLine);
    printGap(console_);

    // With the prefix "puzzles/", number 12 and the suffix "b" this gives "puzzles/12b.json".
    const auto nameOf = [&](int number) {
        return fmt::format("{}{}{}.json", prefix, number, selection.suffix);
    };
    for (int number = 1; number <= count; ++number) {
        if (number % progressInterval == 0)
            console_.print(std::to_string(number));
        if (!files_.exists(nameOf(number)))
            reportMissing(number);
    }
    // With a count of 6000 and the default firstInspected of 6443 this loop does not run.
    for (int number = selection.firstInspected; number <= count; ++number)
        checkContent(nameOf(number), number);
    printGap(console_);
}

void PuzzleValidator::checkContent(const std::string& name, int number)
{
    const auto text = files_.read(name);
    if (!text) {
        reportMissing(number);
        return;
    }
    // Text that cannot be read as JSON gets this one line and no further checks.
    const auto written = readWrittenPuzzle(*text);
    if (!written) {
        report(fmt::format("********ALERT! Puzzle {}: There's a fatal syntax error in the puzzle.",
                           number));
        return;
    }
    // The inspection must come before the question whether the game refuses, which needs the
    // findings to leave out faults already told. The refusal is still printed first.
    const Findings findings = inspect(*written, number, standards_);
    if (const auto reason = whyTheGameRefuses(*text, findings))
        reportUnplayable(number, *reason);
    for (const std::string& line : findings.lines)
        report(line);
}

void PuzzleValidator::reportMissing(int number)
{
    report(fmt::format("********ALERT! Puzzle {} is missing!!.", number));
}

void PuzzleValidator::reportUnplayable(int number, const std::string& reason)
{
    report(fmt::format("********ALERT! Puzzle {} can't be played: {}.", number, reason));
}

void PuzzleValidator::report(const std::string& finding)
{
    // The one place where findings are counted, so a mistake printed in another way would not
    // change the total.
    console_.print(finding);
    ++findings_;
}

} // namespace roamly::validate
