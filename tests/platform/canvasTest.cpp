/*
 * Checks the software canvas by drawing on it and reading single pixels back. Most tests save a
 * small made-up picture to a file, clear the canvas, draw the picture and look at a few points
 * whose colours can be worked out by hand. Others watch cachedBytes to see when a picture is
 * decoded, scaled or dropped, without looking inside the cache. The codecs are tested with files
 * built or damaged in memory, and the painter also on its own, without a canvas. Pictures share
 * one path, so saving again replaces the file under the canvas.
 */
#include "onDisk.h"
#include "platform/desktop/drawing/codecs.h"
#include "platform/desktop/drawing/imageFormats.h"
#include "platform/desktop/drawing/placement.h"
#include "platform/desktop/drawing/softwarePainter.h"
#include "platform/desktop/drawing/surface.h"
#include "platform/desktop/offscreenCanvas.h"
#include "platform/random.h"

#include <SDL_image.h>
#include <png.h>

#include <cmath>
#include <limits>

namespace roamly::platform::desktop {
namespace {

// A pixel holds alpha, red, green and blue from its highest byte down, with the colours already
// multiplied by alpha. The values from colorAt below carry no alpha, so there red is 0xFF0000.
constexpr Pixel red = 0xFFFF0000;
constexpr Pixel blue = 0xFF0000FF;
constexpr Rect whole{0, 0, 100, 100};

Bitmap painted(int side, auto pixelAt)
{
    Bitmap bitmap({side, side});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            bitmap.row(y)[x] = pixelAt(x, y);
    return bitmap;
}

Bitmap halves(Pixel left, Pixel right)
{
    return painted(64, [=](int x, int) { return x < 32 ? left : right; });
}

/// A PNG file that holds the pixels as they are, as straight alpha, interlaced or not.
std::string straightPng(const Bitmap& bitmap, int interlace)
{
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The library hands over its output in pieces, which are appended to the string through the
    // pointer given here. The string must therefore live until the last write.
    png_set_write_fn(
        png, &file,
        [](png_structp png, png_bytep bytes, std::size_t count) {
            static_cast<std::string*>(png_get_io_ptr(png))
                ->append(reinterpret_cast<char*>(bytes), count);
        },
        nullptr);
    png_set_IHDR(png, info, bitmap.width(), bitmap.height(), 8, PNG_COLOR_TYPE_RGBA, interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // On a little-endian machine a pixel lies in memory as blue, green, red and alpha, while the
    // file wants red first.
    png_set_bgr(png);
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    // Rows are passed one by one, so the margin between them in memory stays out of the file. The
    // library only reads them here, but its interface asks for pointers that are not const.
    for (int y = 0; y < bitmap.height(); ++y)
        rows.push_back(reinterpret_cast<png_bytep>(const_cast<Pixel*>(bitmap.row(y))));
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

class CanvasTest : public OnDisk {
protected:
    CanvasTest() { canvas.clear(); }

    FilePath saved(const Bitmap& bitmap)
    {
        // The path is the same every time, so a second call overwrites the first picture. Should
        // the encoding fail, value() throws and the test fails at once.
        files.write(picture, encodePng(bitmap).value());
        return picture;
    }

    /// The box around all that is not black.
    Rect inkedBox() const
    {
        // The box starts empty and grows by one pixel at a time. It stays empty if all is black,
        // which some tests rely on.
        Rect box;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (canvas.colorAt(x, y) != 0)
                    box = box.unitedWith({x * 1.0, y * 1.0, 1, 1});
        return box;
    }

    const FilePath picture = document("picture.png");
    OffscreenCanvas canvas{files, {100, 100}};
};

TEST_F(CanvasTest, ImagesAreMirroredTurnedTintedAndHueRotated)
{
    struct Case {
        Transform transform;
        ImageStyle style;
        std::uint32_t topLeft;
        std::uint32_t bottomRight;
    };
    // The picture covers pixels 30 to 69, so the corners read below are its outermost pixels. A
    // tint multiplies the colours and fades by its alpha: red becomes 0xFF * 0.2 = 0x33, and blue
    // loses its only channel. A hue of 120 turns red to green and blue to red. The frame takes the
    // right half alone, so both corners are blue.
    const Case cases[] = {
        {{}, {}, 0xFF0000, 0x0000FF},
        {Transform::scaling(-1, 1), {}, 0x0000FF, 0xFF0000},
        {Transform::rotation(-90), {}, 0x0000FF, 0xFF0000},
        {{}, {.tint = {1, 1, 0, 0.2}}, 0x330000, 0x000000},
        {{}, {.hue = 120}, 0x00FF00, 0xFF0000},
        {{}, {.frame = {0.5, 0, 0.5, 1}}, 0x0000FF, 0x0000FF},
    };
    saved(halves(red, blue));
    for (const Case& c : cases) {
        canvas.clear();
        // The case's own transform comes first, around the picture's centre at the origin, and the
        // translation then carries it to the middle of the canvas.
        ASSERT_TRUE(canvas.drawImage(picture, {-20, -20, 40, 40},
                                     Transform::translation({50, 50}) * c.transform, c.style));
        EXPECT_EQ(inkedBox().left, 30);
        // The corners themselves, where a neighbouring frame or a clear margin would bleed in.
        EXPECT_EQ(canvas.colorAt(30, 30), c.topLeft);
        EXPECT_EQ(canvas.colorAt(69, 69), c.bottomRight);
    }
}

TEST_F(CanvasTest, ScalingNeitherShimmersNorDarkensAnEdge)
{
    // Clear black between white pixels: over white nothing may show, and over black an even grey.
    saved(painted(200, [](int x, int y) { return (x + y) % 2 ? opaqueWhite : 0; }));
    // None of these sizes divides 200 evenly, so the pattern meets the pixel grid differently from
    // column to column, and a careless filter would show waves.
    for (const double side : {61.0, 47.5, 83.0}) {
        canvas.clear();
        canvas.drawShape({0, 0, 100, 20}, {}, {});
        canvas.drawImage(picture, {0, 0, side, side}, {}, {});
        // The columns stay clear of the edges, even for the smallest picture of 47.5. Row 10 lies
        // over the white strip and row 30 over black.
        for (int x = 3; x < 44; ++x) {
            EXPECT_GE(blueOf(canvas.colorAt(x, 10)), 254U);
            EXPECT_NEAR(blueOf(canvas.colorAt(x, 30)), 128, 8);
        }
    }
}

TEST_F(CanvasTest, AGrowingImageIsScaledAnewOnlyWhenItComesToRest)
{
    saved(halves(red, blue));
    const auto drawAt = [&](double side) {
        canvas.clear();
        canvas.drawImage(picture, {0, 0, side, side}, {}, {});
    };
    drawAt(39);
    // The second size shows the canvas that the picture is growing; the copies made up to here are
    // the ones it must get by with.
    drawAt(40);
    const std::size_t bytesAtFirst = canvas.cachedBytes();
    // The size goes from 40.25 to 60 in quarters. No frame may add a scaled copy, since making one
    // for each would be slow and fill the cache.
    for (int quarters = 161; quarters <= 240; ++quarters)
        drawAt(quarters / 4.0);
    EXPECT_EQ(canvas.cachedBytes(), bytesAtFirst);
    EXPECT_TRUE(canvas.canSharpen());
    // This is the size of the last frame once more, which means that the picture has come to rest.
    // It now gets a copy of its own, and nothing is left to sharpen.
    drawAt(60);
    EXPECT_FALSE(canvas.canSharpen());
}

TEST_F(CanvasTest, ImagesOutOfViewAreGotReadyOneAFrame)
{
    saved(halves(red, blue));
    const auto drawRowAt = [&](double top) {
        canvas.clear();
        // Each hue needs its own copy, so one file gives three separate pieces of work.
        for (const int hue : {0, 120, 240})
            canvas.drawImage(picture, {0, top, 40, 40}, {}, {.hue = hue});
        return canvas.cachedBytes();
    };
    std::size_t bytes = canvas.cachedBytes();
    for (int frame = 0; frame < 3; ++frame) {
        // The pictures end at -50 + 40 = -10, just above the canvas. The cache must grow in each
        // of the three frames; if all were made ready in the first, the next two would add
        // nothing.
        const std::size_t bytesNow = drawRowAt(-50);
        EXPECT_GT(bytesNow, bytes) << frame;
        bytes = bytesNow;
    }
    // Now all three are in view, and drawing them adds no bytes because their copies are waiting.
    EXPECT_EQ(drawRowAt(0), bytes);
}

TEST_F(CanvasTest, APictureGotReadyOutOfViewKeepsNoDecodedFile)
{
    saved(halves(red, blue));
    const auto bytesGained = [&](double top, double side) {
        // Both counts are unsigned, so a cache that shrank would give a huge number and not a
        // negative one.
        const std::size_t before = canvas.cachedBytes();
        canvas.clear();
        canvas.drawImage(picture, {0, top, side, side}, {}, {});
        return canvas.cachedBytes() - before;
    };
    // The whole file takes 64 * 64 pixels of four bytes, 16384 in all. A copy of 40 by 40 needs
    // 6400 and its margin, so a gain below the file's size proves that the decoded file was not
    // kept.
    const std::size_t decodedFile = 64 * 64 * sizeof(Pixel);
    const std::size_t readyOutOfView = bytesGained(-50, 40);
    EXPECT_GT(readyOutOfView, 0U);
    EXPECT_LT(readyOutOfView, decodedFile);
    EXPECT_EQ(bytesGained(0, 40), 0U);
    // Shown at another size, it is decoded again, and then kept for the sizes that follow.
    EXPECT_GT(bytesGained(0, 30), decodedFile);
    EXPECT_LT(bytesGained(0, 20), decodedFile);
}

TEST_F(CanvasTest, AJpegIsWholeAsAThumbnailAndSharpWhenEnlargedAfterwards)
{
    Bitmap photo = painted(99, [](int x, int) { return x < 50 ? opaqueWhite : 0xFF404040; });
    IMG_SaveJPG(toSurface(photo).get(), files.locate(picture)->c_str(), 100);
    // The sizes rise on purpose: if a small decoded version were kept and used for 99, the edge in
    // the middle would be blurred there.
    for (const int side : {12, 24, 99}) {
        canvas.clear();
        canvas.clear();
        ASSERT_TRUE(canvas.drawImage(picture, {0, 0, side * 1.0, side * 1.0}, {}, {}));
        EXPECT_EQ(inkedBox(), (Rect{0, 0, side * 1.0, side * 1.0}));
        // The samples stand two pixels to either side of the edge between white and grey, one in
        // the first row and one in the last. The tolerance of 6 allows for the losses of the
        // format.
        EXPECT_NEAR(blueOf(canvas.colorAt(side / 2 - 2, 0)), 0xFF, 6) << side;
        EXPECT_NEAR(blueOf(canvas.colorAt(side / 2 + 2, side - 1)), 0x40, 6) << side;
    }
}

TEST_F(CanvasTest, OnlyWhatIsSurelyOpaqueCountsAsOpaque)
{
    // Clear at the left, with one faint pixel in the opaque right half.
    const FilePath card = saved(painted(64, [](int x, int y) {
        return x < 16 || (x == 50 && y == 50) ? 0x80808080 : opaqueWhite;
    }));
    // Parts are fractions of the picture. The border of the opaque half is at 16 / 64 = 0.25, so
    // 0.27 starts little more than a pixel beside it. The faint pixel is at 50 / 64, about 0.78,
    // inside the part from 0.7 to 0.9.
    const struct {
        Rect part;
        bool isOpaque;
    } cases[] = {
        {{0.5, 0, 0.2, 0.5}, true},     {{0.4, 0.1, 0.3, 0.5}, true},
        {{0.2, 0.1, 0.3, 0.5}, false},  // reaches into the clear part
        {{0.27, 0.1, 0.3, 0.5}, false}, // close enough to it for a filter to blur it in
        {{0.7, 0.7, 0.2, 0.2}, false},  // the faint pixel
        {{0.5, 0.5, 0.6, 0.2}, false},  // beyond the picture
    };
    // The answer comes from what is known of a picture once it has been drawn. Not knowing counts
    // as not opaque, as for the missing file at the end, since a wrong yes would let a caller
    // leave out what shows through.
    EXPECT_FALSE(canvas.isOpaque(card, cases[0].part)) << "before it is drawn";
    ASSERT_TRUE(canvas.drawImage(card, whole, {}, {}));
    for (const auto& [part, isOpaque] : cases)
        EXPECT_EQ(canvas.isOpaque(card, part), isOpaque) << part.left << ", " << part.top;
    // The faint pixel cuts the largest opaque part to the rows above it.
    const Rect largest = canvas.largestOpaquePart(card);
    EXPECT_TRUE(canvas.isOpaque(card, largest));
    EXPECT_GT(largest.left, 16 / 64.0);
    EXPECT_LT(largest.bottom(), 50 / 64.0);
    EXPECT_NEAR(largest.width, 0.5, 0.05);
    Bitmap photo = halves(red, blue);
    const FilePath photoFile = document("photo.jpg");
    files.write(photoFile, "");
    IMG_SaveJPG(toSurface(photo).get(), files.locate(photoFile)->c_str(), 90);
    ASSERT_TRUE(canvas.drawImage(photoFile, whole, {}, {}));
    // This format has no alpha, so the whole picture is opaque right up to its edges.
    EXPECT_TRUE(canvas.isOpaque(photoFile, {0, 0, 1, 1}));
    EXPECT_FALSE(canvas.isOpaque(document("missing.png"), {0, 0, 1, 1}));
}

TEST_F(CanvasTest, TheCacheStaysWithinItsBudgetAndLosesNoPicture)
{
    saved(painted(1000, [](int, int) { return red; }));
    // A copy takes four million bytes, and the thirty different hues would need 120 million, twice
    // the budget. Older copies must go while each picture is still drawn. The last hue, 360, is a
    // full turn and gives red again.
    for (int hue = 0; hue <= 360; hue += 12) {
        canvas.clear();
        ASSERT_TRUE(canvas.drawImage(picture, {0, 0, 1000, 1000}, {}, {.hue = hue}));
        ASSERT_LT(canvas.cachedBytes(), 60'000'000U);
    }
    EXPECT_EQ(canvas.colorAt(50, 50), 0xFF0000U);
}

TEST_F(CanvasTest, AFileThatAppearsChangesOrGoesIsNoticed)
{
    // Failing to find the file must not be remembered for good, because the next line draws it
    // from the same path.
    EXPECT_FALSE(canvas.drawImage(picture, whole, {}, {}));
    canvas.drawImage(saved(halves(red, red)), whole, {}, {});
    // A cache that went by the path alone would still show red here.
    canvas.drawImage(saved(halves(blue, blue)), whole, {}, {});
    EXPECT_EQ(canvas.colorAt(50, 50), 0x0000FFU);
    files.remove(picture);
    EXPECT_EQ(canvas.imageSize(picture), std::nullopt);
}

// The game's own files are read straight into place, and any other kind of PNG through the
// library's converting reader, here an interlaced one.
TEST_F(CanvasTest, APngGivesTheSamePixelsWhicheverWayItIsRead)
{
    // The seed is fixed, so the same pixels come up in every run.
    Random random(3);
    // The left columns have a known half alpha, those up to 20 a random one, and the rest are
    // opaque, so the colours are multiplied by alpha in all sorts of combinations.
    const Bitmap straight = painted(37, [&](int x, int) {
        return x < 5 ? 0x80FF0000 : static_cast<Pixel>(random.next()) | (x < 20 ? 0 : opaqueBlack);
    });
    const auto plain = decodeImage(straightPng(straight, PNG_INTERLACE_NONE));
    const auto interlaced = decodeImage(straightPng(straight, PNG_INTERLACE_ADAM7));
    ASSERT_TRUE(plain && interlaced);
    // The comparison takes in the margin on all four sides, because filters read it next to the
    // edge pixels.
    for (int y = -Bitmap::margin; y < straight.height() + Bitmap::margin; ++y) {
        ASSERT_TRUE(std::equal(plain->row(y) - Bitmap::margin,
                               plain->row(y) + straight.width() + Bitmap::margin,
                               interlaced->row(y) - Bitmap::margin))
            << y;
    }
    // The file holds a red of 0xFF with an alpha of 0x80; multiplied, the red becomes 0x80.
    EXPECT_EQ(plain->row(3)[2], 0x80800000U) << "premultiplied";
    EXPECT_EQ(plain->row(3)[30], straight.row(3)[30]) << "opaque, as it was";
}

TEST_F(CanvasTest, DamagedAndAbsurdImagesAreRefused)
{
    Random random(1);
    // Noise hardly compresses, which keeps the files long enough for the damage below to fall
    // inside their image data.
    Bitmap noise =
        painted(64, [&](int, int) { return static_cast<Pixel>(random.next()) | opaqueBlack; });
    const std::string png = encodePng(noise).value();
    IMG_SaveJPG(toSurface(noise).get(), files.locate(picture)->c_str(), 90);
    const std::string jpeg = files.read(picture).value();
    // The whole file is accepted first, so the refusals that follow come from the damage.
    EXPECT_EQ(canvas.imageSize(picture), (PixelSize{64, 64}));
    EXPECT_TRUE(canvas.canDecode(picture));

    // The marker FF C0 opens the frame header. Two bytes of length and one of precision follow,
    // then height and width with two bytes each. Both become 0x7F7F, or 32639, which would ask for
    // more than four thousand million bytes.
    const std::string hugeJpeg =
        std::string(jpeg).replace(jpeg.find("\xFF\xC0") + 5, 4, "\x7F\x7F\x7F\x7F");
    std::string garbled = png;
    // One flipped bit within the compressed data is enough, because the chunk's checksum no longer
    // matches.
    garbled[garbled.find("IDAT") + 100] ^= 0x10;
    for (const std::string& bytes :
         {std::string(), std::string("<html>Not found</html>"), png.substr(0, png.size() / 2),
          garbled, jpeg.substr(0, jpeg.size() / 2), hugeJpeg}) {
        files.write(picture, bytes);
        EXPECT_FALSE(canvas.canDecode(picture));
        EXPECT_FALSE(canvas.drawImage(picture, whole, {}, {}));
    }
    // The file left by the loop is the huge one. Its header can be read, but its size is not
    // reported either.
    EXPECT_EQ(canvas.imageSize(picture), std::nullopt);
    EXPECT_TRUE(inkedBox().isEmpty());
}

TEST_F(CanvasTest, ATurnedPictureShowsEveryPixelThatIsNotClear)
{
    // The dots lie near corners and on the left edge, where a turned picture is most easily cut
    // off.
    const std::array dots{std::pair{1, 1}, std::pair{14, 14}, std::pair{13, 2}, std::pair{0, 9}};
    const FilePath sparse = saved(painted(16, [&](int x, int y) {
        return std::ranges::count(dots, std::pair{x, y}) > 0 ? opaqueWhite : Pixel{0};
    }));
    const Transform turned = Transform::translation({50, 50}) * Transform::rotation(30);
    ASSERT_TRUE(canvas.drawImage(sparse, {-24, -24, 48, 48}, turned, {}));
    for (const auto& [x, y] : dots) {
        // Each dot becomes a square of 3 by 3, and this is its centre: the dot at 1 is at 1 * 3 +
        // 1.5 - 24 = -19.5 before the turn. Even when turned, the square covers nearly all of the
        // pixel there.
        const Point centre = turned({x * 3 + 1.5 - 24, y * 3 + 1.5 - 24});
        const auto level =
            blueOf(canvas.colorAt(static_cast<int>(centre.x), static_cast<int>(centre.y)));
        EXPECT_GT(level, 200U) << x << ", " << y;
    }
}

TEST_F(CanvasTest, ShapesHaveSmoothCornersAndAnOutlineOnTheirEdge)
{
    canvas.drawShape(
        {20, 20, 60, 60}, {},
        {.fill = {0, 0, 1}, .stroke = {1, 0, 0}, .strokeWidth = 4, .cornerRadius = 20});
    // The outline lies half outside and half inside the edge at 20, from 18 to 22. The box
    // therefore grows by 2 on each side, column 21 is still red, and column 22 is the first of the
    // fill.
    EXPECT_EQ(inkedBox(), (Rect{18, 18, 64, 64}));
    EXPECT_EQ(canvas.colorAt(21, 50), 0xFF0000U);
    EXPECT_EQ(canvas.colorAt(22, 50), 0x0000FFU);
    // The corner's circle is centred at 40, 40 and its outline reaches out to 22. This pixel is
    // almost 25 away and stays black, while the one at 24, 24 is about 21.9 away and is partly
    // covered.
    EXPECT_EQ(canvas.colorAt(22, 22), 0U);
    EXPECT_NEAR(redOf(canvas.colorAt(24, 24)), 150, 50);
}

TEST_F(CanvasTest, ParticlesCoverOrAddLightWithinTheClip)
{
    saved(halves(opaqueWhite, opaqueWhite));
    // The squares lie on top of each other in this order: a large red one turned by 45 degrees, a
    // yellow one and a small blue one. Painted over, the middle shows the last, blue; added up,
    // the three give white.
    const ParticleQuad cloud[] = {
        {{50, 50}, 40, 45, {1, 0, 0}}, {{50, 50}, 20, 0, {1, 1, 0}}, {{50, 50}, 10, 0, {0, 0, 1}}};
    for (const auto& [blend, middle] :
         {std::pair{Blend::normal, 0x0000FFU}, {Blend::additive, 0xFFFFFFU}}) {
        canvas.clear();
        canvas.setClip(Rect{0, 0, 100, 60});
        ASSERT_TRUE(canvas.drawParticles(picture, cloud, {}, blend));
        EXPECT_EQ(canvas.colorAt(50, 50), middle);
        // The turned red square reaches about 28 up from its centre, so it covers this point. The
        // one at 32, 32 would be inside it if it were not turned. Below, it would go on to 78, but
        // the clip ends at 60.
        EXPECT_EQ(canvas.colorAt(50, 26), 0xFF0000U);
        EXPECT_EQ(canvas.colorAt(32, 32), 0U);
        EXPECT_EQ(inkedBox().bottom(), 60);
    }
}

TEST_F(CanvasTest, TextIsKernedAndFillsItsMeasuredWidthAtEveryScale)
{
    const Font font{20, Weight::bold};
    // The two letters lean into each other, so together they must be narrower than the sum of
    // their widths by more than rounding could explain.
    EXPECT_LT(canvas.textWidth("AV", font),
              canvas.textWidth("A", font) + canvas.textWidth("V", font) - 0.3);
    for (const double scale : {0.45, 0.83, 1.37}) {
        // Text that is being resized may be drawn in another way than text at rest, but it must
        // take up the same room, or it would jump when it stops.
        for (const bool isResizing : {false, true}) {
            canvas.clear();
            canvas.drawText("AVATA", font, {5, 5}, Transform::scaling(scale, scale), {1, 1, 1},
                            isResizing);
            EXPECT_NEAR(inkedBox().width, canvas.textWidth("AVATA", font) * scale, 3);
            EXPECT_NEAR(inkedBox().centre().y, (5 + canvas.lineHeight(font) / 2) * scale, 1.5);
        }
    }
}

TEST_F(CanvasTest, APictureIsSavedWithTrueAlphaAndLeavesTheScreenAlone)
{
    // The image is wider than the canvas, and the shape lies wholly beyond the canvas's right
    // edge, so it comes out only if the drawing goes to a sheet of the image's own size.
    ASSERT_TRUE(canvas.renderToPng(picture, {300, 10}, [&] {
        canvas.drawShape({200, 0, 100, 10}, {}, {.fill = {1, 0, 0, 0.4}});
    }));
    const Bitmap result = decodeImage(files.read(picture).value()).value();
    EXPECT_EQ(result.row(5)[100], 0U);
    // The alpha is 0.4 * 255 = 0x66, and full red multiplied by it is 0x66 too. If the file kept
    // multiplied colours as they are, the decoder would multiply again and red would drop to 0x29.
    EXPECT_EQ(result.row(5)[250], 0x66660000U);
    EXPECT_EQ(canvas.size(), (PixelSize{100, 100}));
    EXPECT_TRUE(inkedBox().isEmpty());
}

TEST_F(CanvasTest, OnASheetOfAnotherShapeTheCanvasStandsBetweenBars)
{
    // The canvas is scaled by 120 / 100 = 1.2 to fill the height. It is then 120 wide, which
    // leaves a bar of 40 at each side. The huge shape must stop at the bar, and sheet position 160
    // maps to (160 - 40) / 1.2 = 100.
    canvas.clear({200, 120});
    canvas.drawShape({-500, -500, 1000, 1000}, {}, {});
    EXPECT_EQ(inkedBox().left, 40);
    EXPECT_NEAR(canvas.fromSheet({160, 60}).x, 100, 1e-9);
}

TEST(SoftwarePainter, PaintsOnLentPixelsOfItsSizeWhatItWouldHavePaintedOnItsOwn)
{
    constexpr PixelSize size{40, 30};
    // The lent memory has 8 more pixels in each row than the frame is wide. They belong to the
    // lender and must keep their value.
    constexpr int stride = 48;
    constexpr Pixel untouched = 0x12345678;
    Raster raster(halves(red, 0x80000080));
    // A turned, half-transparent picture makes the result depend on filtering and blending, so
    // both painters have to agree on more than flat colour.
    const Quad turned = particleQuad(raster.bitmap, {{20, 15}, 26, 33, {}}, {}, 0xC0C0C0C0);
    const auto paintFrame = [&](SoftwarePainter& painter, PixelSize frame) {
        painter.begin(frame, opaqueBlack);
        painter.fill({5, 5, 10, 20}, 0x80008000);
        painter.paint(raster, {&turned, 1});
    };

    SoftwarePainter own;
    paintFrame(own, size);
    std::vector<Pixel> window(stride * size.height, untouched);
    SoftwarePainter lent;
    // The painter writes straight into the vector's memory, so the vector must stay in place while
    // the painter uses it.
    lent.lend({window.data(), stride, size});
    paintFrame(lent, size);
    ASSERT_EQ(lent.paintsOn(), window.data());
    for (int y = 0; y < size.height; ++y) {
        const Pixel* row = window.data() + y * stride;
        EXPECT_TRUE(std::equal(row, row + size.width, own.sheet().row(y))) << y;
        EXPECT_TRUE(
            std::all_of(row + size.width, row + stride, [](Pixel p) { return p == untouched; }));
    }

    // A frame one row taller does not fit into the lent pixels. The painter must then turn to a
    // sheet of its own, or it would write past the end of the vector.
    paintFrame(lent, {size.width, size.height + 1});
    EXPECT_NE(lent.paintsOn(), window.data());
    EXPECT_EQ(lent.sheet().row(size.height)[0], opaqueBlack);
}

TEST(SoftwarePainter, AnUprightPictureIsLaidDownPixelForPixel)
{
    // Soft edges around an opaque middle that is one colour on some rows and varied on others.
    Raster raster(painted(20, [](int x, int y) -> Pixel {
        if (x < 3 || x > 16)
            return 0x40100804;
        return y % 2 == 0 ? 0xFF336699 : packPixel(x * 10, y * 10, 200, 255);
    }));
    // These make sure that the picture holds both kinds of row, one whose middle can be filled
    // with a single colour and one that has to be copied.
    ASSERT_TRUE(raster.rows[0].isSolidOneColour);
    ASSERT_FALSE(raster.rows[1].isSolidOneColour);
    // The shift is by whole pixels, without scaling or turning, so no filtering may alter a value.
    const Quad upright{raster.bitmap.bounds(), Transform::translation({5, 4})};
    ASSERT_TRUE(isAligned(upright));

    SoftwarePainter painter;
    painter.begin({30, 30}, opaqueBlack);
    painter.paint(raster, {&upright, 1});
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // The colours are already multiplied by alpha, and black adds nothing to them. Only
            // the alpha changes, to opaque.
            const Pixel expected = raster.bitmap.row(y)[x] | opaqueBlack;
            ASSERT_EQ(painter.sheet().row(y + 4)[x + 5], expected) << x << ", " << y;
        }
    }
}

TEST(SoftwarePainter, AFrameShowsItsBackgroundWhereverItPaintedNothing)
{
    SoftwarePainter painter;
    painter.begin({20, 20}, opaqueWhite);
    // This frame is there to leave red all over the sheet. Any of it that shows up in the next
    // frame where nothing was painted is a leftover.
    painter.fill({0, 0, 20, 20}, red);
    painter.begin({20, 20}, blue);
    painter.fill({0, 0, 20, 5}, red);
    painter.fill({5, 10, 10, 5}, red);
    // Black at half alpha must mix with the blue background and not with the old red: 0xFF less
    // 0x80 leaves 0x7F.
    painter.fill({0, 15, 20, 1}, 0x80000000);
    painter.finish();
    for (int y = 0; y < 20; ++y) {
        const Pixel expected = y < 5 ? red : y == 15 ? 0xFF00007F : blue;
        EXPECT_EQ(painter.sheet().row(y)[0], expected) << y;
    }
    EXPECT_EQ(painter.sheet().row(12)[7], red);
}

TEST_F(CanvasTest, NoTransformDrawsOutsideTheClip)
{
    saved(halves(red, blue));
    // Zero flattens a picture, negative values mirror it, and the huge, infinite and undefined
    // ones overflow a careless conversion to whole pixels, which could then write outside the
    // sheet.
    const double values[] = {0,           1,    1,    -1,
                             0.37,        -2.5, 1e-3, 1e-12,
                             40,          3e3,  1e12, std::numeric_limits<double>::infinity(),
                             std::nan("")};
    const Rect clip{30, 30, 41, 41};
    Random random(7);
    canvas.setClip(clip);
    for (int i = 0; i < 250; ++i) {
        const Transform transform = Transform::translation({50 + random.pick(values), 50}) *
                                    Transform::rotation(random.between(0, 24) * 15) *
                                    Transform::scaling(random.pick(values), random.pick(values));
        const ParticleQuad particle{{}, random.pick(values), random.pick(values), {1, 1, 1}};
        canvas.drawImage(picture, {-9, -5, 18, 10}, transform, {});
        // The remainders of 2 and 3 run through all six pairs of outline and corner radius.
        canvas.drawShape({-9, -5, 18, 10}, transform,
                         {.strokeWidth = i % 2 * 1.0, .cornerRadius = i % 3 * 4.0});
        canvas.drawText("Roamly", {12}, {-9, -5}, transform, {1, 1, 1}, i % 2 == 0);
        canvas.drawParticles(picture, {&particle, 1}, transform, Blend::normal);
    }
    // The box must equal the clip, not just lie within it, so the test also fails if the odd
    // transforms kept everything from being drawn.
    EXPECT_EQ(inkedBox(), clip);
}

} // namespace
} // namespace roamly::platform::desktop
