// The floor: a window, one of SDL's own renderers, and quads that are ready to be drawn.
#pragma once

#include "platform/desktop/drawing/painter.h"
#include "platform/desktop/owned.h"
#include "platform/desktop/subsystem.h"

#include <functional>
#include <vector>

namespace roamly::bench {

namespace desktop = platform::desktop;

class BareWindow {
public:
    /// Throws when there is no display.
    explicit BareWindow(platform::PixelSize size);

    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    desktop::Subsystem video_{SDL_INIT_VIDEO};
    desktop::Owned<SDL_Window, SDL_DestroyWindow> window_;
    desktop::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

/// Keeps a frame as the SDL calls that draw it, with every texture and vertex made in advance.
class Recorder final : public desktop::Painter {
public:
    explicit Recorder(const BareWindow& window) : renderer_(window.renderer()) {}

    /// Draws and shows the last frame painted.
    void replay() const;
    std::size_t quadCount() const { return quadCount_; }

    void begin(platform::PixelSize size, desktop::Pixel background) override;
    void setClip(const platform::Rect& box) override;
    void fill(const platform::Rect& box, desktop::Pixel color) override;
    void paint(desktop::Raster& raster, std::span<const desktop::Quad> quads) override;

private:
    void recordCopy(const desktop::Raster& raster, const desktop::Quad& quad);
    void recordTriangles(const desktop::Raster& raster, std::span<const desktop::Quad> quads);

    SDL_Renderer* renderer_;
    std::vector<std::function<void()>> calls_;
    std::size_t quadCount_ = 0;
};

} // namespace roamly::bench
