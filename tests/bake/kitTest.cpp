/*
 * Checks the drawing kit from its results: the bounds of parsed paths, the area that lettering
 * covers, and the pixels that libpng reads back from an encoded file.
 */
#include "bake/kit/bitmap.h"
#include "bake/kit/lettering.h"

#include <gtest/gtest.h>
#include <png.h>

namespace roamly::bake {
namespace {

TEST(KitTest, ReadsPathData)
{
    // In the first case the pair after M1 2 is a line to (5, 2), and l0-4.5 goes on to (5, -2.5):
    // 4 wide, 4.5 high. In the second, z returns to (10, 10), so h-3 reaches x 7. In the last, a
    // radius of 1 cannot span 20 and grows to 10.
    const std::pair<const char*, Rect> cases[] = {
        {"M1 2 5 2l0-4.5z", {1, -2.5, 4, 4.5}},         {"m10 10h5v5zh-3", {7, 10, 8, 5}},
        {"M0 0Q5-10 10 0T20 0", {0, -5, 20, 10}},       {"M0 0A10 5 0 0 1 20 0", {0, -5, 20, 5}},
        {"M10 0A10 10 0 1 1 0-10", {-10, -10, 20, 20}}, {"M0 0A1 1 0 0 0 20 0", {0, 0, 20, 10}},
    };
    for (const auto& [data, expected] : cases) {
        SCOPED_TRACE(data);
        const Rect bounds = path(data).bounds();
        EXPECT_NEAR(bounds.left, expected.left, 0.1);
        EXPECT_NEAR(bounds.top, expected.top, 0.1);
        EXPECT_NEAR(bounds.width, expected.width, 0.1);
        EXPECT_NEAR(bounds.height, expected.height, 0.1);
    }
    // In turn: no command, a missing number, an unknown command, and numbers after a close.
    for (const char* data : {"1 2", "M1", "M0 0X1", "M0 0Z1 2"})
        EXPECT_THROW(path(data), std::runtime_error) << data;
}

TEST(KitTest, LetteringStaysInsideItsBox)
{
    Canvas canvas({200, 200}, 1);
    const Rect area = box(10, 20, 120, 50);
    for (const char* text :
         {"Llanfairpwllgwyngyll", "A sentence far too long for so small a box"}) {
        const Rect drawn = drawParagraph(canvas, text, area, {.size = 60});
        // Keeps the text from passing by shrinking to almost nothing.
        EXPECT_GT(drawn.width, area.width / 2) << text;
        // The negative inset widens the box by 0.1, to allow for rounding.
        EXPECT_TRUE(inset(area, -0.1).contains({drawn.left, drawn.top})) << text;
        EXPECT_TRUE(inset(area, -0.1).contains({drawn.right(), drawn.bottom()})) << text;
    }
}

/// The pixels of a PNG file, as 0xAARRGGBB.
std::vector<std::uint32_t> decoded(const std::string& file)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_memory(&png, file.data(), file.size()));
    // Bytes in the order blue, green, red, alpha read as 0xAARRGGBB on a little-endian machine.
    png.format = PNG_FORMAT_BGRA;
    std::vector<std::uint32_t> pixels(std::size_t{png.width} * png.height);
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
    return pixels;
}

// Flat artwork is stored unfiltered and shading filtered, whichever packs smaller; either way the
// file holds exactly what was drawn.
TEST(KitTest, APngHoldsExactlyWhatWasDrawnFlatOrShaded)
{
    constexpr std::size_t side = 64;
    Bitmap flat{side, side, {}};
    Bitmap shaded{side, side, {}};
    for (std::size_t y = 0; y < side; ++y) {
        for (std::size_t x = 0; x < side; ++x) {
            flat.pixels.push_back(x < side / 2 ? 0xFFFFFAEA : 0xFF16324F);
            // The ramps end at 63 * 4 = 252, so they stay within their bytes; the product is
            // masked to do the same.
            shaded.pixels.push_back(0xFF000000 | (x * 4) << 16 | (y * 4) << 8 | ((x * y) & 0xFF));
        }
    }
    for (const Bitmap* bitmap : {&flat, &shaded})
        EXPECT_EQ(decoded(encodePng(*bitmap)), bitmap->pixels);
}

} // namespace
} // namespace roamly::bake
