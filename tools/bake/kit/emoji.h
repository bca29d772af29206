// Small objects from Noto Color Emoji. They are sharp up to about 64 units and fair up to 100.
#pragma once

#include "bake/kit/canvas.h"

namespace roamly::bake {

/// Draws one emoji, such as "🧳", about `size` wide. Throws if the font does not have it.
void drawEmoji(Canvas& canvas, std::string_view emoji, Point centre, double size);
/// The box around what drawEmoji() would really cover.
Rect emojiBounds(std::string_view emoji, Point centre, double size);

} // namespace roamly::bake
