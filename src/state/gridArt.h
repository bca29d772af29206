// The pictures and the animation that a puzzle may lay under its letters. Places and sizes on the
// board are in cells, from the centre of the grid. Image names stay inside the resources.
#pragma once

#include "platform/geometry.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace roamly::state {

class JsonValue;

struct GridGraphic {
    /// The whole resource name, "gfx/misc/....jpg".
    std::string image;
    platform::Point centre;
    platform::Size size;
};

/// Frames of one size, row by row, in content units.
struct SpriteOptions {
    int width = 1;
    int height = 1;
    int numFrames = 1;
    /// The size of the whole sheet; nothing means that of its image.
    std::optional<int> sheetContentWidth;
    std::optional<int> sheetContentHeight;
};

enum class LoopDirection { forward, bounce };

struct SpriteSequence {
    std::string name;
    /// Frames of the sheet, counted from 1. Never empty.
    std::vector<int> frames;
    /// Of one pass through the frames; nothing means one frame for each drawn.
    std::optional<std::chrono::milliseconds> time;
    /// 0 means for ever.
    int loopCount = 0;
    LoopDirection loopDirection = LoopDirection::forward;
};

struct GridSprite {
    std::string sheet;
    SpriteOptions spriteOptions;
    SpriteSequence spriteSequence;
    platform::Point centre;
};

// Pictures are decoration: one that is badly described is left out, and the puzzle is played.
std::vector<GridGraphic> readGridGraphics(JsonValue puzzle);
/// The image that each entry of `gridGraphic` names, even in an entry that `readGridGraphics`
/// leaves out for another reason; nothing for a name that is no text or leads outside the
/// resources.
std::vector<std::optional<std::string>> gridGraphicImages(JsonValue puzzle);
std::optional<GridSprite> readGridSprite(JsonValue puzzle);
/// Empty unless the value is a name that stays below the folder it is appended to.
std::string readPictureName(JsonValue name);

} // namespace roamly::state
