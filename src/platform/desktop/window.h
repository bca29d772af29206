// The portrait window that stands for the device's screen, and the canvas in it.
#pragma once

#include "platform/desktop/drawing/paintedCanvas.h"
#include "platform/desktop/drawing/softwarePainter.h"
#include "platform/desktop/owned.h"
#include "platform/desktop/subsystem.h"

namespace roamly::platform::desktop {

class Window {
public:
    /// Without a `screen` the window is 9:16 and fits the desktop. Throws when there is no display.
    Window(DiskFiles& files, std::optional<PixelSize> screen);

    PaintedCanvas& canvas() { return *canvas_; }
    void beginFrame();
    void present();

    /// The canvas's pixel under a position in the window, given in the desktop's points.
    Point toCanvas(Point position) const;
    PixelSize sizeInPoints() const;
    /// Gives a resized window the screen's shape again. Where the desktop refuses, as for a
    /// maximised window, the screen stands between black bars.
    void restoreShape();

private:
    void open(PixelSize points, bool wantsGpu);
    void setIcon(const DiskFiles& files);
    PixelSize sizeInPixels() const;
    /// The window's own pixels, when the software painter can paint on them.
    Sheet surfaceSheet() const;

    Subsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    /// Exactly one of these two is set.
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SoftwarePainter* software_ = nullptr;
    std::optional<PaintedCanvas> canvas_;
    PixelSize shapedSize_;
};

} // namespace roamly::platform::desktop
