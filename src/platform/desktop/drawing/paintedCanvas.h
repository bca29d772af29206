// The desktop's canvas: turns images, text and shapes into cached rasters for a painter.
// The canvas keeps its size for life. The sheet under it may have another, as a resized window
// has; the canvas is then fitted into the middle of the sheet and drawn at the sheet's resolution.
#pragma once

#include "platform/canvas.h"
#include "platform/desktop/drawing/imageLibrary.h"
#include "platform/desktop/drawing/painter.h"
#include "platform/desktop/drawing/roundedBox.h"
#include "platform/desktop/drawing/typesetter.h"

namespace roamly::platform::desktop {

class PaintedCanvas : public Canvas {
public:
    PaintedCanvas(DiskFiles& files, std::unique_ptr<Painter> painter, PixelSize size);

    /// Starts a frame, in black. Nothing is drawn before the first.
    void clear() { clear(size_); }
    void clear(PixelSize sheet);
    /// Whether drawing the same frame again would make it sharper, its images being at rest then.
    bool canSharpen() const { return canSharpen_; }
    /// The canvas's pixel under one of the sheet's.
    Point fromSheet(Point point) const { return target_.view.inverse()(point); }
    std::size_t cachedBytes() const;
    bool hasFonts() { return typesetter_.hasFonts(); }

    PixelSize size() const override { return target_.size; }
    void setClip(const std::optional<Rect>& pixels) override;

    std::optional<PixelSize> imageSize(const FilePath& file) override;
    bool canDecode(const FilePath& file) override;
    bool isOpaque(const FilePath& file, const Rect& part) override;
    Rect largestOpaquePart(const FilePath& file) override;
    bool drawImage(const FilePath& file, const Rect& box, const Transform& toPixels,
                   const ImageStyle& style) override;
    bool drawParticles(const FilePath& file, std::span<const ParticleQuad> particles,
                       const Transform& toPixels, Blend blend) override;
    void drawShape(const Rect& box, const Transform& toPixels, const ShapeStyle& style) override;

    double textWidth(std::string_view line, const Font& font) override;
    double lineHeight(const Font& font) override;
    void drawText(std::string_view line, const Font& font, Point corner, const Transform& toPixels,
                  Color color, bool isResizing) override;

    bool renderToPng(const FilePath& file, PixelSize size,
                     const std::function<void()>& draw) override;

protected:
    const Painter& painter() const { return *painter_; }

private:
    /// What is being drawn on: the screen or, for a while, a picture to be saved.
    struct Target {
        Painter* painter = nullptr;
        PixelSize size;
        /// From the canvas's pixels to the sheet's, in which the two boxes are.
        Transform view;
        Rect bounds;
        Rect clip;
    };

    void setBudgets(PixelSize sheet);
    bool isShown(const Rect& box, const Transform& toSheet) const;
    void paint(Raster& raster, const Quad& quad) const;
    void drawRoundedBox(Rect outer, const Transform& toSheet, const ShapeStyle& style);

    DiskFiles& files_;
    PixelSize size_;
    /// Outlives the caches, which may hold its textures.
    std::unique_ptr<Painter> painter_;
    Target target_;
    ImageLibrary images_;
    Typesetter typesetter_;
    RasterCache<RoundedBox> shapes_;
    std::vector<Quad> cloud_;
    bool canSharpen_ = false;
};

} // namespace roamly::platform::desktop
