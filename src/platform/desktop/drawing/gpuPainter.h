#pragma once

#include "platform/desktop/drawing/painter.h"

#include <SDL_render.h>

#include <vector>

namespace roamly::platform::desktop {

/// Paints through one of SDL's accelerated renderers, which must outlive every raster it paints.
class GpuPainter final : public Painter {
public:
    /// Whether the renderer can blend premultiplied colours.
    static bool canUse(SDL_Renderer& renderer);

    explicit GpuPainter(SDL_Renderer& renderer);

    void begin(PixelSize size, Pixel background) override;
    void setClip(const Rect& box) override;
    void fill(const Rect& box, Pixel color) override;
    void paint(Raster& raster, std::span<const Quad> quads) override;

private:
    void setColor(Pixel color);

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace roamly::platform::desktop
