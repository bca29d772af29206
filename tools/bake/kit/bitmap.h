// The pixels of a finished canvas, and their file formats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace roamly::bake {

class Canvas;

/// How finely a JPEG keeps colour, next to brightness.
enum class Chroma { full, halved };

struct Bitmap {
    std::size_t width = 0;
    std::size_t height = 0;
    /// Premultiplied 0xAARRGGBB, row by row.
    std::vector<std::uint32_t> pixels;

    /// Throws if anything went wrong while drawing.
    static Bitmap of(const Canvas& canvas);
    Bitmap halved() const;
};

std::string encodePng(const Bitmap& bitmap);
/// What is transparent turns black. The quality runs from 1 to 100.
std::string encodeJpeg(const Bitmap& bitmap, int quality, Chroma chroma);

} // namespace roamly::bake
