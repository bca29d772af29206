/*
 * Draws a puzzle's board from its file: addBacking lays down the card, the graphics and the
 * optional animated sprite, and addTiles puts a letter picture on every cell. Both take their
 * measurements from the same GridGeometry, which keeps them aligned. Things added later lie on
 * top, so on a shared parent the backing has to come before the tiles.
 */
#include "core/board/boardArt.h"

#include "engine/sprite.h"
#include "engine/stage.h"
#include "ui/style.h"

#include <fmt/core.h>

namespace roamly::core {
namespace {

constexpr double margin = 15;
constexpr double cornerRadius = 30;
constexpr Milliseconds screenFrame = 17ms;

// Puzzle files place things in cells, counted from the middle of the board. With a cell size of
// 40, (1.5, -2) lies 60 across and -80 down from the centre.
Point placeOnBoard(const state::GridGeometry& geometry, Point cells)
{
    return geometry.centre() + cells * geometry.cellSize();
}

engine::SpriteSequence playable(const state::SpriteSequence& described)
{
    engine::SpriteSequence sequence{.frames = described.frames, .loopCount = described.loopCount};
    const std::vector<int>& frames = described.frames;
    // Bouncing is spelled out as extra frames: 1 2 3 4 becomes 1 2 3 4 3 2. Both ends are left out
    // of the way back, or they would show twice in a row as the loop repeats. Up to two frames
    // there is nothing between the ends to add.
    if (described.loopDirection == state::LoopDirection::bounce && frames.size() > 2)
        sequence.frames.insert(sequence.frames.end(), frames.rbegin() + 1, frames.rend() - 1);

    // The described time covers one pass through the listed frames. Without one, each frame gets
    // 17 ms.
    const Milliseconds onePass = described.time.value_or(screenFrame * std::ssize(frames));
    // Stretches the time with the added frames so that the speed stays the same: 400 ms for four
    // frames becomes 600 ms for six. The result is never below one screen frame.
    sequence.time =
        std::max(screenFrame, onePass * std::ssize(sequence.frames) / std::ssize(frames));
    return sequence;
}

void addSprite(Group& parent, const state::GridSprite& sprite, Point position)
{
    const auto pixels = parent.stage().platform().canvas.imageSize(sprite.sheet);
    // A sheet whose size cannot be read costs the board its sprite and nothing else.
    if (!pixels)
        return;
    const state::SpriteOptions& options = sprite.spriteOptions;
    // The sheet's size in the puzzle file comes first, since frame sizes are given on that scale;
    // the picture's own pixels stand in for a missing width or height.
    const engine::ImageSheet sheet{
        .file = sprite.sheet,
        .sheetSize = {1.0 * options.sheetContentWidth.value_or(pixels->width),
                      1.0 * options.sheetContentHeight.value_or(pixels->height)},
        .frameSize = {1.0 * options.width, 1.0 * options.height},
    };
    parent.add<engine::Sprite>(sheet, playable(sprite.spriteSequence), position).play();
}

} // namespace

void addBacking(Group& parent, const state::PuzzleFile& puzzle, const state::GridGeometry& geometry)
{
    // The margin counts on both sides, so a grid 600 wide gets a card of 630.
    const Size card{geometry.size().width + 2 * margin, geometry.size().height + 2 * margin};
    // A thin edge and no shadow, since the title line runs just beneath.
    addRect(parent, card, geometry.centre(),
            {.fill = ui::colors::paper,
             .stroke = ui::colors::navy.faded(0.45),
             .strokeWidth = 1.5,
             .cornerRadius = cornerRadius});

    for (const state::GridGraphic& graphic : puzzle.gridGraphic) {
        addImage(parent, graphic.image, graphic.size * geometry.cellSize(),
                 placeOnBoard(geometry, graphic.centre));
    }
    if (puzzle.gridSprite)
        addSprite(parent, *puzzle.gridSprite, placeOnBoard(geometry, puzzle.gridSprite->centre));
}

void addTiles(Group& parent, const state::Grid& grid, const state::GridGeometry& geometry)
{
    // Rows and columns count from 1, and a Cell takes its column first.
    for (int row = 1; row <= grid.rows(); ++row) {
        for (int column = 1; column <= grid.columns(); ++column) {
            const state::Cell cell{column, row};
            // The cell's content is itself the picture's file name, so every value a grid can hold
            // needs a picture in gfx/lettersquare.
            addImage(parent, fmt::format("gfx/lettersquare/{}.png", grid.at(cell)),
                     geometry.span(cell).size(), geometry.tileCentre(cell));
        }
    }
}

} // namespace roamly::core
