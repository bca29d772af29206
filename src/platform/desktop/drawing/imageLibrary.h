// The game's image files as rasters. An image at rest is drawn from a filtered copy of exactly its
// size on the sheet; one whose size is changing, from the nearest of a few halved copies.
#pragma once

#include "platform/canvas.h"
#include "platform/desktop/diskFiles.h"
#include "platform/desktop/drawing/opacityMap.h"
#include "platform/desktop/drawing/rasterCache.h"

#include <array>
#include <unordered_map>

namespace roamly::platform::desktop {

class ImageLibrary {
public:
    struct Copy {
        /// Null when the image cannot be decoded.
        Raster* raster = nullptr;
        bool isExact = false;
    };

    explicit ImageLibrary(const DiskFiles& files) : files_(files) {}

    /// In bytes: for the copies that are drawn, and for the decoded files that they are made from.
    void setBudgets(std::size_t copies, std::size_t originals);
    std::size_t byteCount() const { return copies_.byteCount() + originals_.byteCount(); }
    void beginFrame() { ++frame_; }

    std::optional<PixelSize> sizeOf(const FilePath& file);
    bool canDecode(const FilePath& file);
    /// Learnt as the image is first decoded to be drawn; until then, nothing is opaque.
    bool isOpaque(const FilePath& file, const Rect& part);
    Rect largestOpaquePart(const FilePath& file);
    /// The best copy for showing the image at `shown` pixels. `mayWait` lets a size that is new in
    /// this frame make do with a halved copy.
    Copy copyFor(const FilePath& file, const ImageStyle& style, Size shown, bool mayWait);
    /// Makes the exact copy ahead of its first use, unless this frame has made a copy already. The
    /// file is decoded for that copy alone, since a picture got ready ahead is mostly one of many
    /// in a list, each shown at one size, whose decoded files would crowd out those of the screen.
    void prepare(const FilePath& file, const ImageStyle& style, Size shown);
    /// A halved copy of the whole image.
    Raster* stepFor(const FilePath& file, double shownSide);

private:
    /// Changes whenever the file is replaced.
    using Stamp = std::array<std::int64_t, 4>;

    struct Image {
        /// New for each version of a file; the copies of older versions just age out of the cache.
        int id = 0;
        Stamp stamp{};
        std::optional<PixelSize> size;
        bool isBroken = false;
        std::optional<OpacityMap> opacity;
        /// The sizes asked for in the last frame that drew the image, and in the frame before it.
        std::int64_t lastFrame = 0;
        std::vector<Size> sizesNow;
        std::vector<Size> sizesBefore;
    };

    struct Key {
        int image = 0;
        /// Left, top, width and height in the file's pixels.
        std::array<int, 4> area{};
        int hue = 0;
        int width = 0;
        int height = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of a comparison for a pointer.
        auto operator<=>(const Key&) const = default;
    };

    static Key keyOf(const Image& image, PixelSize fileSize, const ImageStyle& style);
    static Key stepOf(Key whole, Size shown);
    static Key exactly(Key whole, Size shown);
    static int reductionFor(const Key& key, PixelSize fileSize);

    /// Whether a decoded file is kept for copies of other sizes, or serves the copy in hand alone.
    enum class Decoded { kept, passing };

    Image& imageOf(const FilePath& file);
    bool isAtRest(Image& image, Size shown) const;
    Raster* rasterOf(const FilePath& file, Image& image, const Key& key,
                     Decoded decoded = Decoded::kept);
    const Bitmap* originalOf(const FilePath& file, Image& image, int reduction, Decoded decoded);

    const DiskFiles& files_;
    /// By directory, then by name.
    std::array<std::unordered_map<std::string, Image>, 3> images_;
    RasterCache<Key> copies_;
    /// By image and reduction. They are large and soon done with, so they must not crowd out
    /// copies. Only copies are drawn, so the originals are kept as plain bitmaps.
    RasterCache<std::pair<int, int>, Bitmap> originals_;
    /// A decoded file that is not kept, while its copy is made.
    Bitmap passing_;
    int lastId_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t frameOfLastCopy_ = 0;
};

} // namespace roamly::platform::desktop
