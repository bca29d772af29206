/*
 * Checks that drawing can leave out what lies under opaque pictures without changing the result.
 * The first test asks Occlusion directly which parts of a box still need drawing. The second draws
 * a scene through the stage, then draws the same pictures in full straight onto the canvas, and
 * compares the two pixel by pixel.
 */
#include "engine/occlusion.h"
#include "engine/image.h"
#include "engine/testStage.h"
#include "platform/desktop/drawing/codecs.h"

namespace roamly::engine {
namespace {

using platform::desktop::Bitmap;
using platform::desktop::Pixel;
using Occlusions = StageTest;

constexpr ShapeStyle solid{.fill = {1, 1, 1}};

/// Every pixel `pixelAt(x, y)`, premultiplied.
Bitmap painted(platform::PixelSize size, auto pixelAt)
{
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            bitmap.row(y)[x] = pixelAt(x, y);
    return bitmap;
}

/// An opaque card inside a clear frame, with a soft edge between them.
Bitmap card(platform::PixelSize size)
{
    return painted(size, [=](int x, int y) -> Pixel {
        // The distance to the nearest edge, 0 on the edge itself. Pixels at 0 to 5 are clear, 6
        // and 7 are translucent, and the rest are opaque: for 160 by 200 that leaves an opaque box
        // of 144 by 184.
        const int inset = std::min({x, y, size.width - 1 - x, size.height - 1 - y});
        if (inset < 6)
            return 0;
        return inset < 8 ? 0x80402010U : 0xFF8040C0U;
    });
}

TEST_F(Occlusions, APictureIsDrawnAroundTheLargestOpaqueBoxThatIsStillToBeDrawn)
{
    const Shape& near = addRect(layer, {10, 10}, {}, solid);
    const Shape& far = addRect(layer, {10, 10}, {}, solid);
    Occlusion occlusion;
    // Both shapes overlap the box tested below, the far one by more: with 2 units of slack on each
    // side it covers 158 by 98 of it, the near one at most 96 by 96.
    occlusion.begin({{&near, {100, 100, 100, 100}}, {&far, {90, 150, 300, 300}}});

    const Rect box{50, 50, 200, 200};
    Occlusion::Parts parts = occlusion.partsShowing(box);
    ASSERT_FALSE(parts.isWhole);
    double area = 0;
    for (const Rect& part : parts.boxes()) {
        EXPECT_TRUE(box.encloses(part));
        EXPECT_TRUE(part.intersection({92, 152, 296, 296}).isEmpty()) << "within the slack";
        // The parts lie inside the box and clear of the hidden area, so a sum of 40000 - 15484 =
        // 24516 shows that they leave no gap and don't overlap.
        area += part.width * part.height;
    }
    EXPECT_DOUBLE_EQ(area, 200 * 200 - 158 * 98) << "the parts tile the box around the far one";

    EXPECT_EQ(occlusion.partsShowing({100, 200, 50, 50}).count, 0) << "wholly hidden";
    // The far shape would hide a corner of 8 by 8 here, 64 of 16000 square units, which isn't
    // worth splitting the picture for.
    EXPECT_TRUE(occlusion.partsShowing({0, 0, 100, 160}).isWhole) << "too little hidden";
    // A shape that has been reached can no longer hide what is drawn after it, so in the end the
    // box is whole again.
    occlusion.reach(far);
    occlusion.reach(near);
    EXPECT_TRUE(occlusion.partsShowing(box).isWhole) << "drawn after both";
}

TEST_F(Occlusions, AFrameDrawnAroundOpaquePicturesLooksAsIfAllWereDrawn)
{
    const auto save = [this](const std::string& name, const Bitmap& bitmap) {
        const FilePath file{name, platform::Directory::documents};
        files.write(file, platform::desktop::encodePng(bitmap).value());
        return file;
    };
    const FilePath backdrop =
        save("backdrop.png", painted({200, 300}, [](int x, int y) {
                 // Opaque, with a colour that changes with both x and y, so a part drawn in the
                 // wrong place shows up as a difference.
                 return 0xFF000000U | static_cast<Pixel>(x) << 16 | static_cast<Pixel>(y % 256);
             }));
    const FilePath cardFile = save("card.png", card({160, 200}));
    const auto green = [](int, int) { return 0xFF00FF00U; };
    const FilePath badge = save("badge.png", painted({20, 20}, green));
    const FilePath hiddenBadge = save("hidden.png", painted({20, 20}, green));

    struct Picture {
        Image* image;
        Color tint{1, 1, 1};
    };
    // Listed from back to front, because the plain drawing further down follows this order. The
    // fractional sizes and positions put edges between pixels.
    std::vector<Picture> pictures{
        {&addImage(layer, backdrop, {400, 600})},
        {&addImage(layer, hiddenBadge, {40, 40}, {-30, 20})},
        {&addImage(layer, badge, {80.6, 80.6}, {130.3, -100.2})}, // half under the card
        {&addImage(layer, cardFile, {320.5, 400.3}, {10.25, 0})},
        {&addImage(layer, badge, {40, 40}, {30, 30})}, // on it
    };
    Group& faded = layer.add<Group>();
    faded.alpha = 0.5;
    // The tint repeats the group's alpha, which the plain drawing would otherwise miss as it
    // bypasses the group.
    pictures.push_back({&addImage(faded, cardFile, {100, 600}, {-150, 0}), {1, 1, 1, 0.5}});
    // Nothing is known to be opaque before it has first been drawn.
    Image& hidden = *pictures[1].image;
    // The first frame lets the card become known as opaque while the badge is out of sight. In the
    // second the badge is visible, but already covered.
    hidden.isVisible = false;
    canvas.clear();
    stage.draw();
    hidden.isVisible = true;
    canvas.clear();
    stage.draw();
    std::vector<std::uint32_t> frame;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 400; ++x)
            frame.push_back(canvas.colorAt(x, y));
    // Has to be asked before the plain drawing below, which does draw this badge.
    EXPECT_FALSE(canvas.isOpaque(hiddenBadge, {0, 0, 1, 1}))
        << "a picture wholly under the card is never drawn, so never decoded";

    canvas.clear();
    for (const auto& [image, tint] : pictures)
        canvas.drawImage(image->file(), image->bounds(), stage.toPixels() * image->toScreen(),
                         {.tint = tint});
    // The frame was stored row by row, 400 pixels to a row, hence the index.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_EQ(canvas.colorAt(x, y), frame[y * 400 + x]) << x << ", " << y;
}

} // namespace
} // namespace roamly::engine
