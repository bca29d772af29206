/*
 * Turns PNG and JPEG bytes into premultiplied bitmaps, and bitmaps into PNG bytes. Both decoder
 * classes let the library write into the rows of a bitmap they hold as a member, and leave by a
 * long jump when it reports an error. A PNG is tried first with PngReader, and goes to the slower
 * decodeAnyPng only if it proves to be of another kind. PNG pixels arrive with straight alpha and
 * are converted after decoding, while JPEG pixels arrive opaque and need no conversion.
 */
#include "platform/desktop/drawing/codecs.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace roamly::platform::desktop {
namespace {

/// The library reports an error by not returning, so whatever has a destructor is kept here, out
/// of the way of the jump.
class JpegDecoder {
public:
    // The error handlers must be in place before the first library call. jpeg_create_decompress
    // clears the structure but keeps err and client_data, so both can be set here.
    JpegDecoder()
    {
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = this;
        errors_.output_message = [](j_common_ptr) {};
        errors_.error_exit = [](j_common_ptr jpeg) {
            std::longjmp(static_cast<JpegDecoder*>(jpeg->client_data)->onError_, 1);
        };
    }
    ~JpegDecoder() { jpeg_destroy_decompress(&jpeg_); }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    std::optional<Bitmap> decode(const std::string& bytes, int reduction)
    {
        // Must come before every library call that can fail, since error_exit jumps back to here.
        // The jump runs no destructors, so a bitmap held in a local variable below would leak.
        if (setjmp(onError_) != 0)
            return std::nullopt;
        jpeg_create_decompress(&jpeg_);
        jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg_, TRUE);
        // The bytes blue, green, red, alpha are a Pixel as a little-endian machine stores it. The
        // library sets the alpha to 255.
        jpeg_.out_color_space = JCS_EXT_BGRA;
        // Must stand between reading the header, which sets the default scale, and starting, which
        // works out the output size. A width of 1001 reduced by 4 comes out as 251.
        jpeg_.scale_denom = reduction;
        jpeg_start_decompress(&jpeg_);

        bitmap_ = Bitmap::unfilled(
            {static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height)});
        for (int y = 0; y < bitmap_.height(); ++y) {
            auto* row = reinterpret_cast<JSAMPROW>(bitmap_.row(y));
            // Rows are handed over one at a time because the margin lies between them.
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        // A member is not moved from by itself, so without std::move the whole picture would be
        // copied.
        return std::move(bitmap_);
    }

private:
    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf onError_{};
    Bitmap bitmap_;
};

/// Reads the kind of PNG file that the game ships, 8-bit RGBA with no colour management, straight
/// into a bitmap's rows. The library is told not to check the zlib stream's own checksum, which is
/// a fifth of the work, for the checksum of each chunk is checked all the same.
class PngReader {
public:
    explicit PngReader(const std::string& bytes) : bytes_(bytes)
    {
        // When this fails, info_ stays null as well, so read() has only that one pointer to test.
        png_ = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr,
            [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
            [](png_structp, png_const_charp) {});
        if (png_)
            info_ = png_create_info_struct(png_);
    }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    /// Nothing for a damaged file, or for another kind of PNG.
    std::optional<Bitmap> read()
    {
        // The order matters: png_jmpbuf may be used only once png_ is known to exist. From here on
        // the error handler has a place to jump to.
        if (!info_ || setjmp(png_jmpbuf(png_)) != 0)
            return std::nullopt;
        png_set_read_fn(png_, this, readBytes);
#ifdef PNG_IGNORE_ADLER32
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
        png_read_info(png_, info_);
        // Noted in a member so that decodePng can tell another kind from a damaged file. An error
        // in the header jumps away before this and leaves it false.
        isOtherKind_ = !isPlain();
        if (isOtherKind_)
            return std::nullopt;
        // PNG stores red first, and a Pixel in little-endian memory has blue first.
        png_set_bgr(png_);
        bitmap_ = Bitmap::unfilled({static_cast<int>(png_get_image_width(png_, info_)),
                                    static_cast<int>(png_get_image_height(png_, info_))});
        for (int y = 0; y < bitmap_.height(); ++y)
            png_read_row(png_, reinterpret_cast<png_bytep>(bitmap_.row(y)), nullptr);
        return std::move(bitmap_);
    }

    bool isOtherKind() const
    {
        return isOtherKind_;
    }

private:
    static void readBytes(png_structp png, png_bytep into, std::size_t count)
    {
        auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
        // at_ never passes the size, so the subtraction cannot wrap round. png_error does not
        // return, so the copy below runs only when enough bytes are left.
        if (count > reader.bytes_.size() - reader.at_)
            png_error(png, "The file is cut short.");
        std::memcpy(into, reader.bytes_.data() + reader.at_, count);
        reader.at_ += count;
    }

    bool isPlain() const
    {
        // Valid only after png_read_info. Palette, 16-bit and interlaced files fail here, as do
        // those with a gamma, chromaticity or profile chunk, whose colours need converting.
        return png_get_bit_depth(png_, info_) == 8 &&
               png_get_color_type(png_, info_) == PNG_COLOR_TYPE_RGBA &&
               png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE &&
               png_get_valid(png_, info_, PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP) == 0;
    }

    const std::string& bytes_;
    std::size_t at_ = 0;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    bool isOtherKind_ = false;
    Bitmap bitmap_;
};

/// Any kind of PNG, through the library's simple interface, which does all the converting.
std::optional<Bitmap> decodeAnyPng(const std::string& bytes)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    png.format = PNG_FORMAT_BGRA;
    // Makes the library take 16-bit files that name no colour space as sRGB, where it would
    // otherwise take them as linear.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap = Bitmap::unfilled({static_cast<int>(png.width), static_cast<int>(png.height)});
    // The stride counts components, which are single bytes in this format, so pitch() fits. It
    // also carries the library over the margin between rows. This call frees the library's own
    // state whether or not it succeeds.
    if (!png_image_finish_read(&png, nullptr, bitmap.row(0), bitmap.pitch(), nullptr))
        return std::nullopt;
    return bitmap;
}

} // namespace

std::optional<Bitmap> decodeJpeg(const std::string& bytes, int reduction)
{
    return JpegDecoder().decode(bytes, reduction);
}

std::optional<Bitmap> decodePng(const std::string& bytes)
{
    PngReader reader(bytes);
    std::optional<Bitmap> bitmap = reader.read();
    // A damaged file is not tried a second time.
    if (!bitmap && reader.isOtherKind())
        bitmap = decodeAnyPng(bytes);
    if (bitmap)
        premultiply(*bitmap);
    return bitmap;
}

std::optional<std::string> encodePng(Bitmap bitmap)
{
    // Works on the parameter's own pixels, which is why the bitmap is taken by value.
    unpremultiply(bitmap);
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width()),
                  .height = static_cast<png_uint_32>(bitmap.height()),
                  .format = PNG_FORMAT_BGRA};
    // An upper bound for the encoded file. The write replaces size with the true length, to which
    // the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, bitmap.row(0), bitmap.pitch(),
                                   nullptr))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

} // namespace roamly::platform::desktop
