#include "platform/desktop/drawing/imageFormats.h"

#include "platform/desktop/drawing/surface.h"

#include <SDL_image.h>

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
    std::int64_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value = value << 8 | (file.get() & 0xFF);
    return value;
}

std::optional<PixelSize> plausibleSize(std::istream& file, std::int64_t width, std::int64_t height)
{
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
    const auto width = readBigEndian(file, 4);
    return plausibleSize(file, width, readBigEndian(file, 4));
}

std::optional<PixelSize> readJpegSize(std::istream& file)
{
    while (file.get() == 0xFF) {
        while (file.peek() == 0xFF)
            file.get();
        const int marker = file.get();
        const auto length = readBigEndian(file, 2);
        const bool isFrame = marker >= 0xC0 && marker <= 0xC2;
        if (isFrame) {
            const auto height = readBigEndian(file.ignore(1), 2);
            return plausibleSize(file, readBigEndian(file, 2), height);
        }
        // Only tables and notes are stepped over, so the decoder cannot find another frame first.
        const bool isTable = marker == 0xC4 || marker == 0xDB || marker == 0xDD;
        if (length < 2 || !(isTable || marker >= 0xE0))
            break;
        file.ignore(length - 2);
    }
    return std::nullopt;
}

/// The decoder would quietly fill a JPEG that is cut short with grey.
bool endsAfterLastScan(const std::string& jpeg)
{
    return jpeg.find("\xFF\xD9", jpeg.rfind("\xFF\xDA")) != std::string::npos;
}

/// The decoder does not notice the end of its input, so every chunk must lie within it.
bool hasWholeChunks(std::istream& png, std::int64_t fileSize)
{
    constexpr std::int64_t signatureSize = 8;
    constexpr std::int64_t chunkFrameSize = 12;
    constexpr std::int64_t lastChunk = 0x49454E44; // "IEND"
    for (std::int64_t at = signatureSize; png.seekg(at);) {
        at += readBigEndian(png, 4) + chunkFrameSize;
        if (readBigEndian(png, 4) == lastChunk)
            return at <= fileSize;
    }
    return false;
}

} // namespace

std::optional<PixelSize> readImageSize(std::istream& file)
{
    const auto start = readBigEndian(file, 2);
    if (start == pngStart)
        return readPngSize(file);
    return start == jpegStart ? readJpegSize(file) : std::nullopt;
}

std::optional<Bitmap> decodeImage(const std::string& bytes)
{
    if (bytes.size() > maxFileBytes)
        return std::nullopt;
    std::istringstream header(bytes);
    if (!readImageSize(header))
        return std::nullopt;
    const bool isJpeg = bytes.front() == '\xFF';
    if (isJpeg ? !endsAfterLastScan(bytes) : !hasWholeChunks(header, std::ssize(bytes)))
        return std::nullopt;

    const Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return toBitmap(Surface(isJpeg ? IMG_LoadJPG_RW(stream.get()) : IMG_LoadPNG_RW(stream.get())));
}

std::optional<std::string> encodePng(Bitmap bitmap)
{
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    const Surface surface = toSurface(bitmap);
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace roamly::platform::desktop
