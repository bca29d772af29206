/*
 * Supplies image files as rasters of a wanted part, hue and size. Each request looks up the file's
 * record with imageOf, forms a key, and goes to rasterOf, which returns a cached copy or makes one
 * by resampling the original that originalOf finds or decodes. Keys of copies and originals carry
 * the record's id, so a file that changes gets a new id and its old entries are no longer found.
 * The frame number frame_ is shared by the test for images at rest and by prepare.
 */
#include "platform/desktop/drawing/imageLibrary.h"

#include "platform/desktop/drawing/imageFormats.h"
#include "platform/desktop/drawing/placement.h"
#include "platform/desktop/drawing/resample.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>

namespace roamly::platform::desktop {
namespace {

constexpr double smallestStep = 1.0 / 32;
constexpr int greatestReduction = 8;

std::array<std::int64_t, 4> stampOf(const std::optional<std::string>& path)
{
    struct stat status {};
    // A missing file gets a stamp of zeros, so its later appearance counts as a change.
    if (!path || ::stat(path->c_str(), &status) != 0)
        return {};
    return {static_cast<std::int64_t>(status.st_ino), status.st_size, status.st_mtim.tv_sec,
            status.st_mtim.tv_nsec};
}

/// The first pixel and the pixel count of a part given in fractions. Never empty.
std::pair<int, int> pixelRun(double start, double length, int whole)
{
    // whole must be at least 1. A start of 1.0 in 10 pixels gives first 9 and a count of 1, so the
    // run stays inside the image.
    const int first = std::clamp(static_cast<int>(std::lround(start * whole)), 0, whole - 1);
    return {first, std::clamp(static_cast<int>(std::lround(length * whole)), 1, whole - first)};
}

} // namespace

void ImageLibrary::setBudgets(std::size_t copies, std::size_t originals)
{
    copies_.setBudget(copies);
    originals_.setBudget(originals);
}

std::optional<PixelSize> ImageLibrary::sizeOf(const FilePath& file)
{
    return imageOf(file).size;
}

bool ImageLibrary::canDecode(const FilePath& file)
{
    // Decodes at full size unless that original is at hand, and keeps the result for later copies.
    return originalOf(file, imageOf(file), 1, Decoded::kept) != nullptr;
}

bool ImageLibrary::isOpaque(const FilePath& file, const Rect& part)
{
    const Image& image = imageOf(file);
    // Opacity is known only once the file has been decoded. Until then the answer is false.
    return image.opacity && image.opacity->isOpaque(part);
}

Rect ImageLibrary::largestOpaquePart(const FilePath& file)
{
    const Image& image = imageOf(file);
    return image.opacity ? image.opacity->largestOpaquePart() : Rect{};
}

ImageLibrary::Copy ImageLibrary::copyFor(const FilePath& file, const ImageStyle& style, Size shown,
                                         bool mayWait)
{
    Image& image = imageOf(file);
    if (!image.size)
        return {};
    const Key whole = keyOf(image, *image.size, style);

    // isAtRest also records the size, and is called only when mayWait is true.
    const bool mustWait = mayWait && !isAtRest(image, shown);
    if (mustWait || std::max(shown.width, shown.height) > maxRasterSide)
        return {rasterOf(file, image, stepOf(whole, shown)), false};
    // The flag is true for a copy of exactly the shown size and false for one of a step.
    return {rasterOf(file, image, exactly(whole, shown)), true};
}

void ImageLibrary::prepare(const FilePath& file, const ImageStyle& style, Size shown)
{
    // Once any copy has been made in this frame nothing more is prepared, so repeated calls spread
    // the work over frames. The original is only passing, and takes no room among the kept ones.
    if (frameOfLastCopy_ == frame_ || std::max(shown.width, shown.height) > maxRasterSide)
        return;
    if (Image& image = imageOf(file); image.size)
        rasterOf(file, image, exactly(keyOf(image, *image.size, style), shown), Decoded::passing);
}

Raster* ImageLibrary::stepFor(const FilePath& file, double shownSide)
{
    Image& image = imageOf(file);
    if (!image.size)
        return nullptr;
    // The side counts in both directions, so the image's shorter side sets the scale: 50 for an
    // image of 200 by 100 asks for 0.5.
    return rasterOf(file, image, stepOf(keyOf(image, *image.size, {}), {shownSide, shownSide}));
}

ImageLibrary::Key ImageLibrary::keyOf(const Image& image, PixelSize fileSize,
                                      const ImageStyle& style)
{
    const auto [left, width] = pixelRun(style.frame.left, style.frame.width, fileSize.width);
    const auto [top, height] = pixelRun(style.frame.top, style.frame.height, fileSize.height);
    // The last two numbers are the size of the copy. Here they equal the part's own size, for
    // stepOf and exactly to replace. Hues of 0 and 360 share a copy.
    return {image.id, {left, top, width, height}, style.hue % 360, width, height};
}

ImageLibrary::Key ImageLibrary::stepOf(Key whole, Size shown)
{
    // The direction that needs more pixels decides: 100 by 50 shown at 50 by 40 gives 0.8 rather
    // than 0.5. The scale is then held between 1/32 and 1.
    const double scale = std::max(shown.width / whole.width, shown.height / whole.height);
    const double step = scaleStepFor(std::clamp(scale, smallestStep, 1.0));
    return exactly(whole, {whole.width * step, whole.height * step});
}

ImageLibrary::Key ImageLibrary::exactly(Key whole, Size shown)
{
    const PixelSize size = wholePixels(shown);
    return {whole.image, whole.area, whole.hue, size.width, size.height};
}

/// How far the file may be reduced as it is decoded. Not at all for a frame of a sheet, whose
/// neighbours would bleed into it.
int ImageLibrary::reductionFor(const Key& key, PixelSize fileSize)
{
    if (key.area != std::array{0, 0, fileSize.width, fileSize.height})
        return 1;
    // An image of 1000 by 800 for a copy of 300 by 240 has room for 3, which bit_floor lowers to
    // 2, one of the reductions the decoder knows. The decoded picture is thus no smaller than the
    // copy. Enlarging gives 0, raised to 1.
    const int room = std::min(fileSize.width / key.width, fileSize.height / key.height);
    return static_cast<int>(
        std::bit_floor(static_cast<unsigned>(std::clamp(room, 1, greatestReduction))));
}

ImageLibrary::Image& ImageLibrary::imageOf(const FilePath& file)
{
    Image& image = images_[static_cast<std::size_t>(file.directory)][file.name];
    // An id of 0 marks a record that the lookup has just created. Resources are examined once,
    // while files elsewhere have their stamp compared at every call.
    if (image.id != 0 && file.directory == Directory::resources)
        return image;

    const auto path = files_.locate(file);
    const Stamp stamp = stampOf(path);
    if (image.id == 0 || image.stamp != stamp) {
        // Replaces the whole record, so the opacity, the broken mark and the sizes seen are
        // forgotten too. The stamp was taken before the header is read, so a file replaced in
        // between differs again at the next call.
        image = {.id = ++lastId_, .stamp = stamp};
        std::ifstream stream(path.value_or(""), std::ios::binary);
        image.size = readImageSize(stream);
    }
    return image;
}

/// Notes the size. An image that has just appeared is taken to be at rest.
bool ImageLibrary::isAtRest(Image& image, Size shown) const
{
    // The first call in a frame moves the last frame's sizes to sizesBefore. They are lists
    // because one image may be shown at several sizes at once. Shown at 100 in frame 7 and at 110
    // in frames 8 and 9, it is moving in frame 8 and at rest in frame 9.
    if (image.lastFrame != frame_) {
        image.sizesBefore.swap(image.sizesNow);
        image.sizesNow.clear();
        if (image.lastFrame != frame_ - 1)
            image.sizesBefore.clear();
        image.lastFrame = frame_;
    }
    const auto isSame = [shown](Size size) {
        return std::abs(size.width - shown.width) + std::abs(size.height - shown.height) < 1e-6;
    };
    if (std::ranges::none_of(image.sizesNow, isSame))
        image.sizesNow.push_back(shown);
    return image.sizesBefore.empty() || std::ranges::any_of(image.sizesBefore, isSame);
}

Raster* ImageLibrary::rasterOf(const FilePath& file, Image& image, const Key& key, Decoded decoded)
{
    if (Raster* known = copies_.find(key))
        return known;
    const int reduction = reductionFor(key, *image.size);
    const Bitmap* original = originalOf(file, image, reduction, decoded);
    if (!original)
        return nullptr;

    // originalOf may return the full picture although a reduction was asked for, so the actual
    // size decides whether the part must be scaled down.
    const double scale = original->size() == image.size ? 1.0 : 1.0 / reduction;
    const auto [left, top, width, height] = key.area;
    Bitmap copy = resample(*original, {left * scale, top * scale, width * scale, height * scale},
                           {key.width, key.height}, Surroundings::ignored);
    // original may point to passing_, so this must wait until the resampling is done, and original
    // must not be used after it.
    passing_ = Bitmap();
    if (key.hue != 0)
        rotateHue(copy, key.hue);
    frameOfLastCopy_ = frame_;
    return &copies_.add(key, std::move(copy));
}

/// At its full size or so reduced, whichever is at hand or the format allows.
const Bitmap* ImageLibrary::originalOf(const FilePath& file, Image& image, int reduction,
                                       Decoded decoded)
{
    // A broken file is not decoded again while its record lasts.
    if (!image.size || image.isBroken)
        return nullptr;
    // The reduced original is preferred, but one at full size serves as well and saves decoding.
    for (const int kept : {reduction, 1}) {
        if (const Bitmap* known = originals_.find({image.id, kept}))
            return known;
    }

    const std::string bytes = files_.read(file).value_or("");
    auto bitmap = decodeImage(bytes, reduction);
    // Worked out from the first decoded picture, even a reduced one, and kept for the life of the
    // record.
    if (bitmap && !image.opacity)
        image.opacity =
            canBeTransparent(bytes) ? OpacityMap(*bitmap) : OpacityMap::opaque(bitmap->size());
    // The size that came out tells which reduction was applied, since a PNG arrives at full size
    // whatever was asked. A picture that fits neither size does not match the recorded header, and
    // counts as broken like one that failed to decode.
    for (const int made : {1, reduction}) {
        if (!bitmap || bitmap->size() != wholePixels(boundsOf(*image.size).size() * (1.0 / made)))
            continue;
        if (decoded == Decoded::passing) {
            passing_ = std::move(*bitmap);
            return &passing_;
        }
        return &originals_.add({image.id, made}, std::move(*bitmap));
    }
    image.isBroken = true;
    return nullptr;
}

} // namespace roamly::platform::desktop
