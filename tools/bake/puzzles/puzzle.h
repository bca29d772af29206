// A generated puzzle, and its form as a puzzle file.
#pragma once

#include "bake/puzzles/material.h"

namespace roamly::bake::puzzles {

/// The value is the file's `logicNumber`.
enum class Type {
    hiddenTheme = 1,
    alphabet,
    letterBlanks,
    clueColumns,
    saying,
    wordLengths,
    clueList,
    wordList,
    initials,
    bridges,
    clueBlock,
    crossword,
    photo,
    country,
    wordRule,
    punctuatedSaying,
    categories,
    subject,
    longCategories,
    doubleClues,
};

struct Board {
    Grid grid;
    const BoardPicture* picture = nullptr;
    /// The picture's centre, in cells from the centre of the grid.
    double pictureX = 0;
    double pictureY = 0;
};

struct Category {
    std::string title;
    Words answers;
};

struct CrosswordEntry {
    /// Given letters in capitals, the others in lower case.
    std::string letters;
    Run run;
};

/// Members that a type doesn't use stay empty and are left out of its file.
struct Puzzle {
    Type type = Type::hiddenTheme;
    Board board;
    std::string text;
    /// Every word to find, in capitals.
    Words answers;
    /// The answers as drawn, where some of their letters are given.
    Words blankedAnswers;
    Words clues;
    /// The two ends of each bridge, or the tokens of each line of a saying.
    std::vector<Words> clueRows;
    std::vector<Category> categories;
    std::vector<CrosswordEntry> crossword;
    int crosswordCellSize = 0;
    std::string photo;
    std::string country;
    std::string logo;
    int exactLength = 0;
    int wordLength = 0;
    std::string startsWith;
    std::string endsWith;
    int targetSeconds = 0;
    bool asksForRating = false;

    /// The texts of the material it was made from, which then get a rest.
    Words sources;
};

std::string toJson(const Puzzle& puzzle);

} // namespace roamly::bake::puzzles
