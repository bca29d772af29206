#include "platform/desktop/drawing/codecs.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

namespace roamly::platform::desktop {
namespace {

/// The library reports an error by not returning, so whatever has a destructor is kept here, out
/// of the way of the jump.
class JpegDecoder {
public:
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
        if (setjmp(onError_) != 0)
            return std::nullopt;
        jpeg_create_decompress(&jpeg_);
        jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg_, TRUE);
        jpeg_.out_color_space = JCS_EXT_BGRA;
        jpeg_.scale_denom = reduction;
        jpeg_start_decompress(&jpeg_);

        bitmap_ = Bitmap::unfilled(
            {static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height)});
        for (int y = 0; y < bitmap_.height(); ++y) {
            auto* row = reinterpret_cast<JSAMPROW>(bitmap_.row(y));
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        return std::move(bitmap_);
    }

private:
    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf onError_{};
    Bitmap bitmap_;
};

} // namespace

std::optional<Bitmap> decodeJpeg(const std::string& bytes, int reduction)
{
    return JpegDecoder().decode(bytes, reduction);
}

std::optional<Bitmap> decodePng(const std::string& bytes)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    png.format = PNG_FORMAT_BGRA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap = Bitmap::unfilled({static_cast<int>(png.width), static_cast<int>(png.height)});
    if (!png_image_finish_read(&png, nullptr, bitmap.row(0), bitmap.pitch(), nullptr))
        return std::nullopt;
    premultiply(bitmap);
    return bitmap;
}

std::optional<std::string> encodePng(Bitmap bitmap)
{
    unpremultiply(bitmap);
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width()),
                  .height = static_cast<png_uint_32>(bitmap.height()),
                  .format = PNG_FORMAT_BGRA};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, bitmap.row(0), bitmap.pitch(),
                                   nullptr))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

} // namespace roamly::platform::desktop
