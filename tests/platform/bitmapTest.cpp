#include "platform/desktop/drawing/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace roamly::platform::desktop {
namespace {

enum class Part { margin, whole };

bool isClear(const Bitmap& bitmap, Part part)
{
    for (int y = -Bitmap::margin; y < bitmap.height() + Bitmap::margin; ++y) {
        for (int x = -Bitmap::margin; x < bitmap.width() + Bitmap::margin; ++x) {
            const bool isInside = x >= 0 && y >= 0 && x < bitmap.width() && y < bitmap.height();
            if ((part == Part::whole || !isInside) && bitmap.row(y)[x] != 0)
                return false;
        }
    }
    return true;
}

/// Leaves opaque white all over the memory of a bitmap of this size, which is then let go.
void scribbleOver(PixelSize size)
{
    Bitmap used(size);
    for (int y = -Bitmap::margin; y < used.height() + Bitmap::margin; ++y)
        std::fill_n(used.row(y) - Bitmap::margin, used.stride(), opaqueWhite);
}

// The memory of a bitmap just let go is handed out again as it is. A small bitmap takes it from
// the heap; a large one has all its pages provided at once.
TEST(Bitmap, ABitmapToBeWrittenOverHasAClearMarginWhateverItsMemoryHeld)
{
    for (const PixelSize size : {PixelSize{30, 20}, PixelSize{700, 400}}) {
        for (int round = 0; round < 3; ++round) {
            scribbleOver(size);
            EXPECT_TRUE(isClear(Bitmap::unfilled(size), Part::margin)) << size.width;
            scribbleOver(size);
            EXPECT_TRUE(isClear(Bitmap(size), Part::whole)) << size.width;
        }
    }
}

} // namespace
} // namespace roamly::platform::desktop
