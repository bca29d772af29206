/*
 * Copies a canvas's pixels out of Cairo and turns them into PNG or JPEG bytes held in a string.
 * Bitmap::of checks the drawing and takes the copy, halved makes a smaller version, and the
 * encoders read the rows without changing them. The pixels stay premultiplied until a PNG row is
 * written, which keeps averaging correct at transparent edges.
 */
#include "bake/kit/bitmap.h"

#include "bake/kit/canvas.h"

#include <cairo.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace roamly::bake {
namespace {

constexpr int pngCompression = 6;

std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    // Two channels at a time, each with room to overflow into.
    constexpr std::uint32_t mask = 0x00FF00FF;
    // Four channels of 255 add up to 1020, which needs 10 bits; the cleared byte above each
    // channel takes the overflow. Adding 2 before dividing by 4 rounds: 1, 2, 2 and 2 make 7, then
    // 9, then 2. The last mask drops the bits that the upper channel shifts down into the lower
    // one's space.
    const auto pair = [=](int shift) {
        const auto sum =
            (a >> shift & mask) + (b >> shift & mask) + (c >> shift & mask) + (d >> shift & mask);
        return ((sum + 0x00020002) >> 2 & mask) << shift;
    };
    return pair(0) | pair(8);
}

// PNG wants colours that are not premultiplied, as bytes of red, green, blue and alpha. The row's
// length decides how many pixels are read.
void unpremultiply(const std::uint32_t* pixels, std::vector<png_byte>& row)
{
    for (std::size_t at = 0; at < row.size(); at += 4) {
        const std::uint32_t pixel = *pixels++;
        const std::uint32_t alpha = pixel >> 24;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = pixel >> (16 - 8 * channel) & 0xFF;
            // Half of alpha is added to round: a value of 64 at alpha 128 becomes (16320 + 64) /
            // 128 = 128. Alpha 0 would divide by zero, and 255 changes nothing.
            row[at + channel] =
                alpha == 0 || alpha == 255 ? value : (value * 255 + alpha / 2) / alpha;
        }
        row[at + 3] = alpha;
    }
}

void appendBytes(png_structp png, png_bytep bytes, std::size_t count)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(bytes), count);
}

/// `filters` are libpng's, for each row to choose from.
std::string encodePng(const Bitmap& bitmap, int filters)
{
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, appendBytes, [](png_structp) {});
    png_set_compression_level(png, pngCompression);
    png_set_filter(png, 0, filters);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(bitmap.width * 4);
    for (std::size_t y = 0; y < bitmap.height; ++y) {
        unpremultiply(&bitmap.pixels[y * bitmap.width], row);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

} // namespace

Bitmap Bitmap::of(const Canvas& canvas)
{
    // Cairo keeps an error on the context once it has occurred, so a single look after the drawing
    // is enough.
    if (const cairo_status_t status = cairo_status(canvas.cairo()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    const std::size_t width = cairo_image_surface_get_width(surface);
    const std::size_t height = cairo_image_surface_get_height(surface);
    if (width == 0 || height == 0)
        throw std::runtime_error("the image has no size");
    const auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    // At 4 bytes per pixel Cairo's rows have no padding, so the image can be copied as one block.
    // The copy no longer depends on the canvas.
    return {width, height, {pixels, pixels + width * height}};
}

// An odd last column or row is left out: 5 by 3 becomes 2 by 1.
Bitmap Bitmap::halved() const
{
    Bitmap half{width / 2, height / 2};
    half.pixels.reserve(half.width * half.height);
    for (std::size_t y = 0; y < half.height; ++y) {
        const std::uint32_t* above = &pixels[2 * y * width];
        const std::uint32_t* below = above + width;
        for (std::size_t x = 0; x + 1 < width; x += 2)
            half.pixels.push_back(average(above[x], above[x + 1], below[x], below[x + 1]));
    }
    return half;
}

// Flat artwork packs best unfiltered, and its rows then need no undoing as the game decodes them,
// which halves the time that takes; gradients and shading still pack far better filtered.
std::string encodePng(const Bitmap& bitmap)
{
    std::string unfiltered = encodePng(bitmap, PNG_FILTER_NONE);
    std::string filtered = encodePng(bitmap, PNG_FILTER_SUB | PNG_FILTER_UP);
    return unfiltered.size() <= filtered.size() ? unfiltered : filtered;
}

std::string encodeJpeg(const Bitmap& bitmap, int quality, Chroma chroma)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long count = 0;
    // libjpeg allocates the output itself and leaves it to the caller, hence the free after the
    // copy below.
    jpeg_mem_dest(&jpeg, &bytes, &count);
    jpeg.image_width = bitmap.width;
    jpeg.image_height = bitmap.height;
    jpeg.input_components = 4;
    // On a little-endian machine 0xAARRGGBB lies in memory as blue, green, red, alpha; the fourth
    // byte is ignored.
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.optimize_coding = TRUE;
    // Component 0 is brightness. Sampling it 2 by 2 against 1 by 1 for the colours halves these in
    // both directions. This has to follow jpeg_set_defaults, which fills in the factors.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor =
        chroma == Chroma::full ? 1 : 2;
    jpeg_start_compress(&jpeg, TRUE);
    for (std::size_t y = 0; y < bitmap.height; ++y) {
        auto* row = reinterpret_cast<JSAMPROW>(
            const_cast<std::uint32_t*>(&bitmap.pixels[y * bitmap.width]));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string file(reinterpret_cast<char*>(bytes), count);
    std::free(bytes);
    return file;
}

} // namespace roamly::bake
