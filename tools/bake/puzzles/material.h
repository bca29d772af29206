// Everything that people wrote for the puzzles, as read from content/. Answers are in capitals.
#pragma once

#include "bake/puzzles/grid.h"
#include "bake/puzzles/spelling.h"

#include <optional>

namespace roamly::bake::puzzles {

struct Theme {
    std::string title;
    /// Completes "Find seven ...".
    std::string phrase;
    /// The most obvious first.
    Words words;
};

struct Clue {
    std::string answer;
    std::string text;
};

/// Clues that belong together: under one instruction, or about one country or subject.
struct ClueSet {
    std::string heading;
    std::vector<Clue> clues;
};

struct Bridge {
    std::string left;
    std::string answer;
    std::string right;
};

struct Phrase {
    std::string heading;
    std::string text;
};

struct Scene {
    std::string image;
    Words objects;
};

/// A picture, still or moving, that shows through blocked cells.
struct BoardPicture {
    struct Animation {
        int frameWidth = 0;
        int frameHeight = 0;
        int frames = 0;
        int milliseconds = 0;
    };

    std::string image;
    GridSize size;
    /// The picture suits a theme that mentions one of these.
    Words keywords;
    std::optional<Animation> animation;
};

struct Material {
    std::vector<Theme> themes;
    std::vector<Theme> easyThemes;
    /// One for each inflight puzzle, in order.
    std::vector<Theme> magazineThemes;
    std::vector<Clue> generalClues;
    /// Pairs of general clues whose answers spell each other backwards.
    std::vector<std::array<Clue, 2>> mirroredClues;
    std::vector<Clue> shortClues;
    std::vector<ClueSet> briefClues;
    std::vector<ClueSet> countries;
    std::vector<ClueSet> subjects;
    std::vector<Bridge> bridges;
    std::vector<Phrase> phrases;
    std::vector<Scene> scenes;
    std::vector<BoardPicture> boardPictures;
    /// Square grids, empty but for their blocked cells.
    std::vector<Grid> boardShapes;
    /// For each regular puzzle, the country that its route is headed for.
    std::vector<std::string> destinations;
};

/// Files and folders.
struct MaterialPaths {
    std::string themes;
    std::string magazine;
    std::string cities;
    std::string clues;
    std::string bridges;
    std::string phrases;
    std::string scenes;
    std::string boardPictures;
    std::string boardShapes;
};

/// Throws, naming the file and the line, at anything malformed.
Material loadMaterial(const MaterialPaths& paths);

} // namespace roamly::bake::puzzles
