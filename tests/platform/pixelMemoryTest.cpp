/*
 * Checks that a Bitmap starts clear, copies its pixels and returns its memory to the system when
 * destroyed. The memory test compares the process's resident size before and after many pictures
 * go, while small blocks allocated between them live on.
 */
#include "platform/desktop/drawing/bitmap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace roamly::platform::desktop {
namespace {

/// What the process holds in memory, in bytes.
double residentBytes()
{
    long pages = 0;
    long resident = 0;
    const std::unique_ptr<FILE, int (*)(FILE*)> statm(std::fopen("/proc/self/statm", "r"),
                                                      std::fclose);
    // The second number counts resident pages. Without it the result is 0, and the memory test
    // then fails rather than passes.
    if (!statm || std::fscanf(statm.get(), "%ld %ld", &pages, &resident) != 2)
        return 0;
    return static_cast<double>(resident) * 4096;
}

TEST(PixelMemory, PicturesOfEverySizeStartClearAndKeepTheirPixels)
{
    for (const PixelSize size : {PixelSize{1, 1}, {100, 60}, {700, 500}, {1100, 900}}) {
        Bitmap bitmap(size);
        // Rows and columns start at -margin, so this is the first pixel of the border.
        EXPECT_EQ(bitmap.row(-Bitmap::margin)[-Bitmap::margin], 0U);
        EXPECT_EQ(bitmap.row(size.height - 1)[size.width - 1], 0U);
        bitmap.row(size.height - 1)[size.width - 1] = opaqueWhite;
        const Bitmap copy = bitmap;
        EXPECT_EQ(copy.row(size.height - 1)[size.width - 1], opaqueWhite);
        // In a 1 by 1 picture the last pixel is also the first, so it is white here too.
        EXPECT_EQ(copy.row(0)[0], size.width == 1 ? opaqueWhite : 0U);
    }
}

TEST(PixelMemory, LargePicturesGiveTheirMemoryBackAmongSmallThingsThatStay)
{
    constexpr int count = 24;
    constexpr PixelSize large{700, 400};
    // A block as large as all of them, freed, would let the heap keep them all.
    std::free(std::malloc(std::size_t{count} * 1200 * 1024));

    std::vector<Bitmap> pictures;
    std::vector<std::unique_ptr<char[]>> smallThings;
    for (int i = 0; i < count; ++i) {
        pictures.emplace_back(large);
        // Were the pictures on the heap, these blocks would lie between them and keep it from
        // shrinking.
        smallThings.push_back(std::make_unique<char[]>(512));
    }
    const double held = residentBytes();
    const double picturesBytes = static_cast<double>(count) * pictures.front().byteCount();
    pictures.clear();

    // A quarter is left as slack for whatever else the process holds.
    EXPECT_GT(held - residentBytes(), picturesBytes * 3 / 4);
}

} // namespace
} // namespace roamly::platform::desktop
