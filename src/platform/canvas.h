// What the engine draws on. Each call takes a box in the caller's own units and the transform from
// those units to the canvas's pixels. The canvas owns every texture and font, and caches them.
#pragma once

#include "platform/files.h"
#include "platform/geometry.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace roamly::platform {

struct ImageStyle {
    /// The part of the image to draw, in fractions of its width and height.
    Rect frame{0, 0, 1, 1};
    /// Multiplies the image; its alpha is the opacity.
    Color tint{1, 1, 1};
    /// Hue rotation in degrees.
    int hue = 0;
};

struct ShapeStyle {
    Color fill{1, 1, 1};
    /// The outline is centred on the shape's edge.
    Color stroke{0, 0, 0};
    double strokeWidth = 0;
    double cornerRadius = 0;
};

enum class Weight { regular, bold };

struct Font {
    double size = 24; ///< The em size.
    Weight weight = Weight::regular;
};

/// One square of a particle cloud.
struct ParticleQuad {
    Point centre;
    double size = 0;
    double rotation = 0;
    Color color;
};

enum class Blend { normal, additive };

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual PixelSize size() const = 0;
    /// Limits drawing to a box of pixels, or lifts the limit.
    virtual void setClip(const std::optional<Rect>& pixels) = 0;

    /// The size of a PNG or JPEG from its header alone; nothing for any other, or a huge one.
    virtual std::optional<PixelSize> imageSize(const FilePath& file) = 0;
    /// Whether the whole image decodes. For files from outside, which may change between calls.
    virtual bool canDecode(const FilePath& file) = 0;
    /// Whether the image is wholly opaque over a part of it given in fractions; false when that is
    /// not known.
    virtual bool isOpaque(const FilePath& /*file*/, const Rect& /*part*/) { return false; }
    /// The largest upright part of the image, in fractions of it, over which it is wholly opaque;
    /// empty when there is none or it is not known.
    virtual Rect largestOpaquePart(const FilePath& /*file*/) { return {}; }
    /// Decodes on first use; if out of view, when a frame has time. False when it cannot be drawn.
    virtual bool drawImage(const FilePath& file, const Rect& box, const Transform& toPixels,
                           const ImageStyle& style) = 0;
    /// Draws a whole cloud in one call.
    virtual bool drawParticles(const FilePath& file, std::span<const ParticleQuad> particles,
                               const Transform& toPixels, Blend blend) = 0;
    /// A rectangle with smooth, possibly rounded corners: also a circle or a line.
    virtual void drawShape(const Rect& box, const Transform& toPixels, const ShapeStyle& style) = 0;

    /// Text measures are proportional to the font size, so a layout holds at every scale.
    /// All text is valid UTF-8 without line breaks.
    virtual double textWidth(std::string_view line, const Font& font) = 0;
    virtual double lineHeight(const Font& font) = 0;
    /// Draws a line with the top left of its line box at `corner`. While its size is changing the
    /// caller passes `isResizing`, and the canvas scales a raster that it has rather than make one
    /// for each frame.
    virtual void drawText(std::string_view line, const Font& font, Point corner,
                          const Transform& toPixels, Color color, bool isResizing) = 0;

    /// Runs `draw` against a transparent sheet of the given size and writes that as a PNG.
    virtual bool renderToPng(const FilePath& file, PixelSize size,
                             const std::function<void()>& draw) = 0;
};

} // namespace roamly::platform
