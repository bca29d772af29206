// Turns drawings into image files.
#pragma once

#include "bake/kit/canvas.h"
#include "bake/oven/jobs.h"

namespace roamly::bake {

using Draw = std::function<void(Canvas&)>;

/// Bakes an image of `size` content units and its "_2X" twin. The name ends in ".png" or ".jpg".
/// `draw` runs later, so it captures by value.
void addImage(Jobs& jobs, const std::string& name, Size size, Draw draw);
/// The same from inside a job.
void writeImage(const Output& output, const std::string& name, Size size, const Draw& draw,
                int jpegQuality = 88);

/// "gfx/ok.png" with "Down" is "gfx/okDown.png".
std::string withSuffix(const std::string& name, std::string_view suffix);

} // namespace roamly::bake
