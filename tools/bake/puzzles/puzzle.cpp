/*
 * Turns a finished Puzzle into the JSON text of a puzzle file. toJson builds one object and passes
 * it by reference to the helpers, which add their keys to it; an array key comes into being with
 * its first push_back. Three keys are written for every puzzle, the others only where the puzzle
 * has a value for them. A board picture goes out either as a still or as a sprite.
 */
#include "bake/puzzles/puzzle.h"

#include <nlohmann/json.hpp>

namespace roamly::bake::puzzles {
namespace {

using Json = nlohmann::json;

// A value equal to its type's default (0, false, an empty string or list) adds no key, so an
// explicit zero can't be told from an unused member.
template <class Value>
void addIfUsed(Json& file, const char* key, const Value& value)
{
    if (value != Value{})
        file[key] = value;
}

std::vector<Words> rowsOf(const Grid& grid)
{
    std::vector<Words> rows(grid.rows());
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column)
            rows[row].emplace_back(1, grid[{column, row}]);
    }
    return rows;
}

/// Types that name their answers under other keys must list none here.
Words listedAnswers(const Puzzle& puzzle)
{
    const bool isSaying = puzzle.type == Type::saying || puzzle.type == Type::punctuatedSaying;
    if (isSaying || !puzzle.categories.empty() || !puzzle.crossword.empty())
        return {};
    // Where some letters are given, the blanked forms replace the plain answers; the two are never
    // listed together.
    return puzzle.blankedAnswers.empty() ? puzzle.answers : puzzle.blankedAnswers;
}

void addStillPicture(Json& file, const Board& board)
{
    file["gridGraphic"].push_back({{"graphicName", board.picture->image + ".jpg"},
                                   {"dimX", board.picture->size.columns},
                                   {"dimY", board.picture->size.rows},
                                   {"coordX", board.pictureX},
                                   {"coordY", board.pictureY}});
}

// The board must have a picture with an animation, since both are dereferenced unchecked.
void addSprite(Json& file, const Board& board)
{
    const BoardPicture::Animation& animation = *board.picture->animation;
    file["gridSprite"] = "gfx/misc/" + board.picture->image + ".png";
    // The frames lie side by side in one row: 4 frames of 64 × 50 make a sheet of 256 × 50.
    file["spriteOptions"] = {{"width", animation.frameWidth},
                             {"height", animation.frameHeight},
                             {"numFrames", animation.frames},
                             {"sheetContentWidth", animation.frameWidth * animation.frames},
                             {"sheetContentHeight", animation.frameHeight}};
    file["spriteSequence"] = {{"name", "loop"},
                              {"start", 1},
                              {"count", animation.frames},
                              {"time", animation.milliseconds},
                              {"loopCount", 0}};
    file["spriteX"] = board.pictureX;
    file["spriteY"] = board.pictureY;
}

void addEntry(Json& file, const CrosswordEntry& entry)
{
    const std::string side = entry.run.direction == across ? "across" : "down";
    file[side + "Answers"].push_back(entry.letters);
    // Cells count from 0 here and from 1 in the file, so the top left cell becomes [1, 1]. Letters
    // and nodes are pushed together and match by index.
    file[side + "AnswerNodes"].push_back({entry.run.start.column + 1, entry.run.start.row + 1});
}

} // namespace

std::string toJson(const Puzzle& puzzle)
{
    Json file{{"logicNumber", static_cast<int>(puzzle.type)},
              {"puzzleGrid", rowsOf(puzzle.board.grid)},
              {"puzzleAnswers", listedAnswers(puzzle)}};
    addIfUsed(file, "puzzleText", puzzle.text);
    addIfUsed(file, "puzzleClues", puzzle.clues);
    // Shares its key with the line above and would overwrite it, so a puzzle may fill clues or
    // clueRows but not both.
    addIfUsed(file, "puzzleClues", puzzle.clueRows);
    addIfUsed(file, "crosswordGridSize", puzzle.crosswordCellSize);
    addIfUsed(file, "puzzleGraphic", puzzle.photo);
    addIfUsed(file, "country", puzzle.country);
    addIfUsed(file, "logo", puzzle.logo);
    addIfUsed(file, "exactLength", puzzle.exactLength);
    addIfUsed(file, "wordLength", puzzle.wordLength);
    addIfUsed(file, "startsWith", puzzle.startsWith);
    addIfUsed(file, "endsWith", puzzle.endsWith);
    addIfUsed(file, "targetTime", puzzle.targetSeconds);
    addIfUsed(file, "ratePuzzle", puzzle.asksForRating);

    for (const Category& category : puzzle.categories) {
        file["categoryText"].push_back(category.title);
        file["categoryAnswers"].push_back(category.answers);
    }
    for (const CrosswordEntry& entry : puzzle.crossword)
        addEntry(file, entry);

    if (puzzle.board.picture && puzzle.board.picture->animation)
        addSprite(file, puzzle.board);
    else if (puzzle.board.picture)
        addStillPicture(file, puzzle.board);
    // Throws if a string isn't valid UTF-8.
    return file.dump();
}

} // namespace roamly::bake::puzzles
