#include "platform/desktop/window.h"

#include "platform/desktop/drawing/gpuPainter.h"
#include "platform/desktop/drawing/imageFormats.h"
#include "platform/desktop/drawing/resample.h"
#include "platform/desktop/drawing/softwarePainter.h"
#include "platform/desktop/drawing/surface.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace roamly::platform::desktop {
namespace {

constexpr const char* title = "Quonder Roamly";
constexpr const char* iconFile = "gfx/misc/appIcon.png";
constexpr PixelSize iconSize{128, 128};
constexpr PixelSize defaultShape{9, 16};
constexpr double shareOfDesktopHeight = 0.9;
constexpr int smallestSide = 160;

/// Sets a variable of the environment for as long as it lives, and then puts back what was there.
class SetForNow {
public:
    SetForNow(const char* name, const char* value) : name_(name)
    {
        if (const char* before = std::getenv(name))
            before_ = before;
        ::setenv(name, value, 1);
    }
    ~SetForNow()
    {
        if (before_)
            ::setenv(name_, before_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    SetForNow(const SetForNow&) = delete;
    SetForNow& operator=(const SetForNow&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

Subsystem startVideo()
{
    // Left to itself, SDL ends up on a driver that draws where nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // SDL's X11 driver opens an input method for typed text, which first reads the locale's whole
    // table of compose sequences: two thirds of starting the video. The game takes neither typed
    // text nor keys, so the table is empty while the video starts; the programs that the game opens
    // later read their own.
    const SetForNow noComposeTable("XCOMPOSEFILE", "/dev/null");
    return Subsystem(SDL_INIT_VIDEO);
}

/// Without a graphics device OpenGL is emulated, which is slower and far larger than painting in
/// software. SDL_RENDER_DRIVER decides instead when it is set.
bool wantsGpu()
{
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return std::string_view(chosen) != "software";
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* device) { return ::access(device, F_OK) == 0; });
}

PixelSize sizeForDesktop()
{
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int unit =
        std::min(static_cast<int>(desktop.h * shareOfDesktopHeight) / defaultShape.height,
                 desktop.w / defaultShape.width);
    return {unit * defaultShape.width, unit * defaultShape.height};
}

PixelSize scaled(PixelSize size, double scale)
{
    return {static_cast<int>(std::lround(size.width * scale)),
            static_cast<int>(std::lround(size.height * scale))};
}

/// Whether a surface holds pixels as the painter does, so that it can paint on it directly.
bool isSheetFormat(Uint32 format)
{
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

} // namespace

Window::Window(DiskFiles& files, std::optional<PixelSize> screen) : video_(startVideo())
{
    if (!video_.isRunning())
        throw std::runtime_error("Cannot open a window: there is no display.");
    SDL_EnableScreenSaver();
    SDL_StopTextInput();
    open(screen.value_or(sizeForDesktop()), wantsGpu());

    const double density = static_cast<double>(sizeInPixels().height) / sizeInPoints().height;
    if (screen && density != 1) {
        const PixelSize points = scaled(*screen, 1 / density);
        SDL_SetWindowSize(window_.get(), points.width, points.height);
    }
    shapedSize_ = sizeInPoints();

    std::unique_ptr<Painter> painter;
    if (renderer_) {
        painter = std::make_unique<GpuPainter>(*renderer_);
    } else {
        auto software = std::make_unique<SoftwarePainter>();
        software_ = software.get();
        painter = std::move(software);
    }
    canvas_.emplace(files, std::move(painter), screen.value_or(sizeInPixels()));

    setIcon(files);
    SDL_SetWindowMinimumSize(window_.get(), smallestSide, smallestSide);
    SDL_ShowWindow(window_.get());
}

void Window::open(PixelSize points, bool wantsGpu)
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    window_.reset(SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.width, points.height,
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_ && wantsGpu) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (renderer_ && !GpuPainter::canUse(*renderer_))
            renderer_.reset();
    }
    if (renderer_)
        return;
    // X11 takes pixels as they are; SDL would otherwise send them through emulated OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!window_ || !SDL_GetWindowSurface(window_.get()))
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
}

void Window::setIcon(const DiskFiles& files)
{
    if (const auto picture = decodeImage(files.read(iconFile).value_or(""))) {
        Bitmap icon = resample(*picture, picture->bounds(), iconSize, Surroundings::ignored);
        SDL_SetWindowIcon(window_.get(), toSurface(icon).get());
    }
}

void Window::beginFrame()
{
    if (software_)
        software_->lend(surfaceSheet());
    canvas_->clear(sizeInPixels());
}

Sheet Window::surfaceSheet() const
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface || SDL_MUSTLOCK(surface) || !isSheetFormat(surface->format->format))
        return {};
    return {static_cast<Pixel*>(surface->pixels),
            surface->pitch / surface->format->BytesPerPixel,
            {surface->w, surface->h}};
}

void Window::present()
{
    if (renderer_) {
        SDL_RenderPresent(renderer_.get());
    } else if (SDL_Surface* surface = SDL_GetWindowSurface(window_.get())) {
        software_->finish();
        if (software_->paintsOn() != surface->pixels) {
            const Bitmap& sheet = software_->sheet();
            SDL_ConvertPixels(std::min(sheet.width(), surface->w),
                              std::min(sheet.height(), surface->h), SDL_PIXELFORMAT_RGB888,
                              sheet.row(0), sheet.pitch(), surface->format->format, surface->pixels,
                              surface->pitch);
        }
        SDL_UpdateWindowSurface(window_.get());
    }
}

Point Window::toCanvas(Point position) const
{
    return canvas_->fromSheet(position *
                              (static_cast<double>(sizeInPixels().height) / sizeInPoints().height));
}

PixelSize Window::sizeInPoints() const
{
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::sizeInPixels() const
{
    PixelSize size = sizeInPoints();
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    else if (const SDL_Surface* surface = SDL_GetWindowSurface(window_.get()))
        size = {surface->w, surface->h};
    return size;
}

void Window::restoreShape()
{
    const PixelSize size = sizeInPoints();
    if (size == shapedSize_ ||
        (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)))
        return;

    // The side that the player moved further leads, as far as the desktop has room.
    const PixelSize screen = canvas_->size();
    const bool widthLeads =
        std::abs(size.width - shapedSize_.width) > std::abs(size.height - shapedSize_.height);
    double scale = widthLeads ? static_cast<double>(size.width) / screen.width
                              : static_cast<double>(size.height) / screen.height;
    if (SDL_Rect desktop;
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &desktop) == 0)
        scale =
            std::min(scale, static_cast<double>(std::max(desktop.h, size.height)) / screen.height);
    shapedSize_ = scaled(screen, scale);
    SDL_SetWindowSize(window_.get(), shapedSize_.width, shapedSize_.height);
}

} // namespace roamly::platform::desktop
