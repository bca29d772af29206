/*
 * Checks image files before any decoder sees them, and picks the decoder. readImageSize tells the
 * format by the first two bytes and walks the header to a plausible size; decodeImage runs the
 * same check on bytes in memory, then hands them to the PNG or JPEG codec.
 */
#include "platform/desktop/drawing/imageFormats.h"

#include "platform/desktop/drawing/codecs.h"

#include <sstream>

namespace roamly::platform::desktop {
namespace {

constexpr std::int64_t maxSide = 8000;
constexpr std::int64_t maxPixels = 16'000'000;
constexpr std::size_t maxFileBytes = std::size_t{64} << 20;

constexpr int jpegStart = 0xFFD8;
constexpr int pngStart = 0x8950;
/// The rest of a PNG's signature, and the length and name of its first chunk.
constexpr std::string_view pngHeader{"NG\r\n\x1A\n\0\0\0\rIHDR", 14};

std::int64_t readBigEndian(std::istream& file, int byteCount)
{
    // Past the end, get() yields 0xFF bytes and marks the stream as failed, which plausibleSize
    // then notices.
    std::int64_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value = value << 8 | (file.get() & 0xFF);
    return value;
}

std::optional<PixelSize> plausibleSize(std::istream& file, std::int64_t width, std::int64_t height)
{
    // The sides are tested before the product, which could overflow for two 32-bit sides. 8000 by
    // 2000 just passes, while 5000 by 4000 has too many pixels.
    if (!file || width < 1 || height < 1 || width > maxSide || height > maxSide ||
        width * height > maxPixels)
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> readPngSize(std::istream& file)
{
    std::string header(pngHeader.size(), '\0');
    if (!file.read(header.data(), std::ssize(header)) || header != pngHeader)
        return std::nullopt;
    // Read into a variable first, because the order in which arguments are evaluated is not fixed.
    const auto width = readBigEndian(file, 4);
    return plausibleSize(file, width, readBigEndian(file, 4));
}

std::optional<PixelSize> readJpegSize(std::istream& file)
{
    while (file.get() == 0xFF) {
        // Any number of 0xFF fill bytes may stand before a marker.
        while (file.peek() == 0xFF)
            file.get();
        const int marker = file.get();
        const auto length = readBigEndian(file, 2);
        const bool isFrame = marker >= 0xC0 && marker <= 0xC2;
        if (isFrame) {
            // The skipped byte is the sample precision. Height comes before width in a JPEG.
            const auto height = readBigEndian(file.ignore(1), 2);
            return plausibleSize(file, readBigEndian(file, 2), height);
        }
        // Only tables and notes are stepped over, so the decoder cannot find another frame first.
        const bool isTable = marker == 0xC4 || marker == 0xDB || marker == 0xDD;
        if (length < 2 || !(isTable || marker >= 0xE0))
            break;
        // The length counts its own two bytes, which have been read already.
        file.ignore(length - 2);
    }
    return std::nullopt;
}

/// The decoder would quietly fill a JPEG that is cut short with grey.
bool endsAfterLastScan(const std::string& jpeg)
{
    // Without a scan, rfind gives npos, the search from there finds nothing, and the file is
    // refused.
    return jpeg.find("\xFF\xD9", jpeg.rfind("\xFF\xDA")) != std::string::npos;
}

} // namespace

std::optional<PixelSize> readImageSize(std::istream& file)
{
    const auto start = readBigEndian(file, 2);
    if (start == pngStart)
        return readPngSize(file);
    return start == jpegStart ? readJpegSize(file) : std::nullopt;
}

bool canBeTransparent(const std::string& bytes)
{
    return !bytes.starts_with("\xFF\xD8");
}

std::optional<Bitmap> decodeImage(const std::string& bytes, int reduction)
{
    if (bytes.size() > maxFileBytes)
        return std::nullopt;
    std::istringstream header(bytes);
    if (!readImageSize(header))
        return std::nullopt;
    // The check above has left only PNG and JPEG, and no empty input, so the first byte decides. A
    // PNG ignores the reduction.
    if (bytes.front() != '\xFF')
        return decodePng(bytes);
    return endsAfterLastScan(bytes) ? decodeJpeg(bytes, reduction) : std::nullopt;
}

} // namespace roamly::platform::desktop
