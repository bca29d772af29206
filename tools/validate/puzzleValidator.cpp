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

    const auto nameOf = [&](int number) {
        return fmt::format("{}{}{}.json", prefix, number, selection.suffix);
    };
    for (int number = 1; number <= count; ++number) {
        if (number % progressInterval == 0)
            console_.print(std::to_string(number));
        if (!files_.exists(nameOf(number)))
            reportMissing(number);
    }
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
    const auto written = readWrittenKeys(*text);
    if (!written) {
        report(fmt::format("********ALERT! Puzzle {}: There's a fatal syntax error in the puzzle.",
                           number));
        return;
    }
    // The game sends the player home from a puzzle that it refuses, whatever else is amiss.
    const auto puzzle = state::readPuzzleFile(*text);
    if (!puzzle) {
        reportUnplayable(number, puzzle.refusal());
        return;
    }
    if (const auto reason = state::whyUnplayable(*puzzle))
        reportUnplayable(number, *reason);
    for (const std::string& finding : inspect(*puzzle, *written, number, standards_))
        report(finding);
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
    console_.print(finding);
    ++findings_;
}

} // namespace roamly::validate
