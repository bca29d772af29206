// The baked resources, read once for all the tests of this program.
#pragma once

#include "platform/desktop/diskFiles.h"
#include "solver.h"
#include "state/puzzleFile.h"

#include <set>
#include <span>

namespace roamly::content {

constexpr int regularCount = 6644;

struct ShippedPuzzle {
    /// The file's name, for failure messages.
    std::string name;
    state::PuzzleKind kind;
    state::PuzzleFile file;
    state::Words answers;

    bool isOfType(std::initializer_list<int> types) const;
    bool usesDictionary() const { return isOfType({2, 6, 9, 15}); }
};

platform::desktop::DiskFiles& resources();
/// The names of all files in a folder of the resources, and in its folders.
std::vector<std::string> resourcesIn(const std::string& folder);

/// All 7,328, the regular ones first. Throws when the game would refuse one.
const std::vector<ShippedPuzzle>& allPuzzles();
std::span<const ShippedPuzzle> regularPuzzles();

/// The words of all six dictionary tables.
const std::set<std::string>& dictionary();

/// The union of some lists of content/words/.
std::set<std::string> wordLists(std::initializer_list<const char*> names);

/// A line of content/ cut at each '|', its fields trimmed.
state::Words fieldsOf(const std::string& line);
/// The lines of a file or folder of content/ that hold fields, cut at each '|' and trimmed.
std::vector<state::Words> contentRows(const std::string& name);

} // namespace roamly::content
