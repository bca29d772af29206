// Checks a folder of shipped puzzle files for mistakes and prints what it finds. It changes
// nothing.
#pragma once

#include "platform/console.h"
#include "platform/files.h"
#include "validate/inspection.h"

namespace roamly::validate {

struct Selection {
    /// Files with a lower number are only checked for existence.
    int firstInspected = 6443;
    /// Between the number and ".json": "b" for the backup Fun Packs.
    std::string suffix;
};

class PuzzleValidator {
public:
    PuzzleValidator(const platform::Files& files, platform::Console& console, Standards standards);

    /// Checks the resources named prefix, number, ".json" for the numbers 1 to `count`.
    void checkPuzzles(int count, const std::string& prefix, const Selection& selection = {});

    /// How many of the lines printed so far report a mistake.
    int findings() const { return findings_; }

private:
    void checkContent(const std::string& name, int number);
    void reportMissing(int number);
    /// The game would not open the puzzle, for this reason.
    void reportUnplayable(int number, const std::string& reason);
    void report(const std::string& finding);

    const platform::Files& files_;
    platform::Console& console_;
    Standards standards_;
    int findings_ = 0;
};

} // namespace roamly::validate
