/*
 * Draws images, particles, shapes and text by finding or making a cached raster for each and
 * handing the painter quads that place it on the sheet; a plain upright box is filled directly
 * instead. The drawing calls share `target_`: its view takes canvas pixels to sheet pixels, and
 * its clip decides what is worth drawing. `clear` must open each frame, since it sets that view
 * and clip and resets the frame's state. `renderToPng` swaps in another target for a while, so the
 * same drawing calls and caches also serve a picture to be saved.
 */
#include "platform/desktop/drawing/paintedCanvas.h"

#include "platform/desktop/drawing/codecs.h"
#include "platform/desktop/drawing/placement.h"
#include "platform/desktop/drawing/softwarePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace roamly::platform::desktop {
namespace {

/// The caches' budgets, in sheets' worth of pixels.
constexpr std::size_t imageSheets = 18;
constexpr std::size_t decodedSheets = 4;
constexpr std::size_t textSheets = 3;
constexpr std::size_t shapeSheets = 4;
// A floor for the budgets, so that a tiny sheet doesn't starve the caches. A sheet of 300 by 400
// has 120,000 pixels and is budgeted as 518,400.
constexpr std::size_t smallestBudgetedSheet = std::size_t{540} * 960;

/// In pixels.
constexpr double smallestEm = 1;

} // namespace

// `target_` takes its pointer from `painter_`, so `painter_` must stay declared before it in the
// class.
PaintedCanvas::PaintedCanvas(DiskFiles& files, std::unique_ptr<Painter> painter, PixelSize size)
    : files_(files), size_(size), painter_(std::move(painter)), target_{painter_.get(), size},
      images_(files), typesetter_(files)
{
    setBudgets(size);
}

void PaintedCanvas::clear(PixelSize sheet)
{
    const Rect whole = boundsOf(sheet);
    // The smaller ratio makes the whole canvas fit. A canvas of 1000 by 2000 on a sheet of 1000 by
    // 1000 gets a scale of 0.5 and covers 500 by 1000, starting 250 from the left.
    const double scale = std::min(whole.width / size_.width, whole.height / size_.height);
    const Rect fitted = snapped(Rect::around(whole.centre(), boundsOf(size_).size() * scale));
    target_.view =
        Transform::translation({fitted.left, fitted.top}) * Transform::scaling(scale, scale);
    target_.bounds = fitted.intersection(whole);

    painter_->begin(sheet, opaqueBlack);
    // Must follow the new view and bounds, from which the clip is worked out; it also drops the
    // last frame's clip.
    setClip(std::nullopt);
    setBudgets(wholePixels(fitted.size()));
    images_.beginFrame();
    canSharpen_ = false;
}

std::size_t PaintedCanvas::cachedBytes() const
{
    return images_.byteCount() + typesetter_.byteCount() + shapes_.byteCount();
}

void PaintedCanvas::setClip(const std::optional<Rect>& pixels)
{
    target_.clip = pixels ? snapped(target_.view.boundsOf(*pixels)).intersection(target_.bounds)
                          : target_.bounds;
    // An empty clip isn't passed on, so the painter keeps its former one. Nothing is drawn
    // meanwhile, because the drawing methods test `target_.clip` themselves.
    if (!target_.clip.isEmpty())
        target_.painter->setClip(target_.clip);
}

std::optional<PixelSize> PaintedCanvas::imageSize(const FilePath& file)
{
    return images_.sizeOf(file);
}

bool PaintedCanvas::canDecode(const FilePath& file)
{
    return images_.canDecode(file);
}

bool PaintedCanvas::isOpaque(const FilePath& file, const Rect& part)
{
    return images_.isOpaque(file, part);
}

Rect PaintedCanvas::largestOpaquePart(const FilePath& file)
{
    return images_.largestOpaquePart(file);
}

bool PaintedCanvas::drawImage(const FilePath& file, const Rect& box, const Transform& toPixels,
                              const ImageStyle& style)
{
    const Transform toSheet = target_.view * toPixels;
    const Size shown = sizeOnSheet(box, toSheet);
    // An image out of sight still gets its copy made ahead, if its size is usable. The result then
    // tells only whether the file's size is known.
    if (!isShown(box, toSheet)) {
        if (isDrawable(shown.width) && isDrawable(shown.height))
            images_.prepare(file, style, shown);
        return images_.sizeOf(file).has_value();
    }

    // Only the screen can make do with a halved copy for now, as a later frame can replace it; a
    // saved picture is drawn once.
    const bool isOnScreen = target_.painter == painter_.get();
    const auto [raster, isExact] = images_.copyFor(file, style, shown, isOnScreen);
    if (!raster)
        return false;
    // Stays set until the next `clear`, so one inexact image is enough to make the frame worth
    // drawing again.
    canSharpen_ = canSharpen_ || !isExact;
    const auto place = isExact ? snappedQuad : stretchedQuad;
    paint(*raster, place(raster->bitmap, box, toSheet, toPixel(style.tint)));
    return true;
}

bool PaintedCanvas::drawParticles(const FilePath& file, std::span<const ParticleQuad> particles,
                                  const Transform& toPixels, Blend blend)
{
    if (particles.empty() || target_.clip.isEmpty())
        return images_.sizeOf(file).has_value();

    const Transform toSheet = target_.view * toPixels;
    const double scale = toSheet.magnification();
    double totalSize = 0;
    for (const ParticleQuad& particle : particles)
        totalSize += particle.size > 0 ? particle.size : 0;
    // One copy serves the whole cloud, chosen by the mean side on the sheet: sizes 10 and 30 at a
    // scale of 2 ask for 40. Negative sizes add nothing but still count in the divisor.
    Raster* raster =
        images_.stepFor(file, scale * totalSize / static_cast<double>(particles.size()));
    if (!raster)
        return false;

    // Without alpha, a tint adds its light and leaves what lies beneath whole, as `lanes::over`
    // does for a top of alpha 0.
    const Pixel kept = blend == Blend::additive ? ~opaqueBlack : opaqueWhite;
    cloud_.clear();
    for (const ParticleQuad& particle : particles) {
        const double side = particle.size * scale;
        const Pixel tint = toPixel(particle.color) & kept;
        // A turned square reaches about 0.71 of its side from its centre, so a margin of one side
        // loses none that touch the clip.
        const bool isNear = grown(target_.clip, side).contains(toSheet(particle.centre));
        if (tint != 0 && isNear && isDrawable(side) && std::isfinite(particle.rotation))
            cloud_.push_back(particleQuad(raster->bitmap, particle, toSheet, tint));
    }
    target_.painter->paint(*raster, cloud_);
    return true;
}

void PaintedCanvas::drawShape(const Rect& box, const Transform& toPixels, const ShapeStyle& style)
{
    const Transform toSheet = target_.view * toPixels;
    // The stroke straddles the box's edge, so half of it lies outside.
    const Rect outer = grown(box, style.strokeWidth / 2);
    if (!isShown(outer, toSheet))
        return;
    if (style.strokeWidth <= 0 && style.cornerRadius <= 0 && isUpright(toSheet)) {
        const Rect bar = snappedBar(toSheet.boundsOf(box)).intersection(target_.clip);
        target_.painter->fill(bar, toPixel(style.fill));
    } else {
        drawRoundedBox(outer, toSheet, style);
    }
}

void PaintedCanvas::drawRoundedBox(Rect outer, const Transform& toSheet, const ShapeStyle& style)
{
    const double strokeWidth = std::max(style.strokeWidth, 0.0);
    // The given radius is that of the stroke's middle line: 10 with a stroke of 4 makes 12 at the
    // outer edge. A square corner stays square.
    const double radius = style.cornerRadius > 0 ? style.cornerRadius + strokeWidth / 2 : 0;
    const double opacity = std::max(style.fill.alpha, strokeWidth > 0 ? style.stroke.alpha : 0);
    // Also keeps the divisions by `opacity` below from dividing by zero.
    if (opacity <= 0)
        return;

    const double longest = std::max(outer.width, outer.height);
    const double fullScale = toSheet.magnification();
    if (longest * fullScale > maxRasterSide) {
        const Rect visible = toSheet.inverse().boundsOf(target_.bounds);
        // Cuts an overlong shape down to what can be seen. The margin keeps the false corners and
        // strokes of the cut ends out of sight. The inverse exists because `isShown` has checked
        // for it.
        outer = outer.intersection(grown(visible, 2 * (radius + strokeWidth)));
    }
    const double scale = std::min(fullScale, maxRasterSide / std::max(outer.width, outer.height));

    // Opacity is left to the tint, so that a shape fades without being rasterised again.
    const auto whole = [scale](double length) {
        return std::max(1, static_cast<int>(std::lround(length * scale)));
    };
    // Eighths of a pixel let nearly equal lengths share a raster: 1.22 and 1.30 both become 1.25.
    const auto fine = [scale](double length) { return std::round(length * scale * 8) / 8; };
    // Alphas are relative to the stronger one. A fill of 0.5 with a stroke of 0.25 is keyed as 1
    // and 0.5 and tinted by 0.5; at half that strength the key is the same.
    const RoundedBox key{whole(outer.width),
                         whole(outer.height),
                         fine(radius),
                         fine(strokeWidth),
                         toPixel(style.fill.faded(1 / opacity)),
                         toPixel(style.stroke.faded(1 / opacity))};
    Raster* raster = shapes_.find(key);
    if (!raster)
        raster = &shapes_.add(key, rasterise(key));

    const auto place = scale == fullScale && isUniform(toSheet) ? snappedQuad : stretchedQuad;
    paint(*raster, place(raster->bitmap, outer, toSheet, toPixel({1, 1, 1, opacity})));
}

double PaintedCanvas::textWidth(std::string_view line, const Font& font)
{
    return typesetter_.width(line, font.weight) * font.size;
}

double PaintedCanvas::lineHeight(const Font& font)
{
    return typesetter_.lineHeight(font.weight) * font.size;
}

void PaintedCanvas::drawText(std::string_view line, const Font& font, Point corner,
                             const Transform& toPixels, Color color, bool isResizing)
{
    const Transform toSheet = target_.view * toPixels;
    const Rect lineBox{corner.x, corner.y, textWidth(line, font), lineHeight(font)};
    if (!isShown(lineBox, toSheet))
        return;

    const double shownEm = font.size * toSheet.magnification();
    // The em at which the line's raster would reach `maxRasterSide`, by its width or, for short
    // lines, by four times its height.
    const double largestEm =
        maxRasterSide * font.size / std::max(lineBox.width, 4 * lineBox.height);
    const double em = std::min(isResizing ? scaleStepFor(shownEm) : shownEm, largestEm);
    if (em < smallestEm)
        return;
    const auto [raster, origin] = typesetter_.set(line, font.weight, em);
    if (!raster)
        return;

    const Point baseline{corner.x, corner.y + typesetter_.ascent(font.weight) * font.size};
    // Canvas pixels to one raster pixel. A font of size 20 set at an em of 40 gives 0.5, so an
    // origin 6 pixels into the raster lies 3 from the box's edge.
    const double unit = font.size / em;
    const Rect box{baseline.x - origin.x * unit, baseline.y - origin.y * unit,
                   raster->bitmap.width() * unit, raster->bitmap.height() * unit};
    const auto place = em == shownEm && isUniform(toSheet) ? snappedQuad : stretchedQuad;
    paint(*raster, place(raster->bitmap, box, toSheet, toPixel(color)));
}

bool PaintedCanvas::renderToPng(const FilePath& file, PixelSize size,
                                const std::function<void()>& draw)
{
    if (boundsOf(size).isEmpty() || std::max(size.width, size.height) > maxRasterSide)
        return false;
    SoftwarePainter picture;
    picture.begin(size, 0);
    // The old target is kept whole, clip included, and put back before `picture` goes out of
    // scope, so `target_` isn't left pointing at a dead painter.
    const Target screen =
        std::exchange(target_, {&picture, size, {}, boundsOf(size), boundsOf(size)});
    draw();
    target_ = screen;

    const auto png = encodePng(picture.sheet());
    return png && files_.write(file, *png);
}

void PaintedCanvas::setBudgets(PixelSize sheet)
{
    const auto pixels = static_cast<std::size_t>(sheet.width) * sheet.height;
    const std::size_t bytes = std::max(pixels, smallestBudgetedSheet) * sizeof(Pixel);
    images_.setBudgets(imageSheets * bytes, decodedSheets * bytes);
    typesetter_.setBudget(textSheets * bytes);
    shapes_.setBudget(shapeSheets * bytes);
}

bool PaintedCanvas::isShown(const Rect& box, const Transform& toSheet) const
{
    const Size size = sizeOnSheet(box, toSheet);
    const Rect bounds = toSheet.boundsOf(box);
    // The sum is finite only if both terms are, so one test catches an infinity or a NaN in
    // either.
    return isDrawable(size.width) && isDrawable(size.height) && toSheet.isInvertible() &&
           std::isfinite(bounds.left + bounds.top) && !bounds.intersection(target_.clip).isEmpty();
}

void PaintedCanvas::paint(Raster& raster, const Quad& quad) const
{
    target_.painter->paint(raster, {&quad, 1});
}

} // namespace roamly::platform::desktop
