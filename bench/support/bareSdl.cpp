#include "bench/support/bareSdl.h"

#include "platform/desktop/drawing/textures.h"

#include <stdexcept>

namespace roamly::bench {
namespace {

using namespace desktop;

/// Without the custom blend mode of the game's own textures, which SDL's software renderer lacks.
SDL_BlendMode blendFor(const Raster& raster, Pixel tint)
{
    if (alphaOf(tint) == 0)
        return SDL_BLENDMODE_ADD;
    return raster.isOpaque && alphaOf(tint) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

} // namespace

BareWindow::BareWindow(platform::PixelSize size)
    : window_(SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, 0)),
      renderer_(SDL_CreateRenderer(window_.get(), -1, 0))
{
    if (!renderer_)
        throw std::runtime_error(SDL_GetError());
}

void Recorder::replay() const
{
    SDL_PumpEvents();
    for (const auto& call : calls_)
        call();
    SDL_RenderPresent(renderer_);
}

void Recorder::begin(platform::PixelSize /*size*/, Pixel /*background*/)
{
    quadCount_ = 0;
    calls_ = {[this] {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }};
}

void Recorder::setClip(const platform::Rect& box)
{
    calls_.emplace_back([this, clip = toSdl(box)] { SDL_RenderSetClipRect(renderer_, &clip); });
}

void Recorder::fill(const platform::Rect& box, Pixel color)
{
    ++quadCount_;
    calls_.emplace_back([this, box = toSdl(box), color = toSdl(color)] {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &box);
    });
}

void Recorder::paint(Raster& raster, std::span<const Quad> quads)
{
    if (quads.empty())
        return;
    if (!raster.texture)
        raster.texture = makeTexture(*renderer_, raster.bitmap);
    quadCount_ += quads.size();

    // SDL finds the upright rectangles among triangles by itself, and copies those.
    std::vector<SDL_Vertex> vertices;
    appendTriangles(raster.bitmap, quads, vertices);
    const SDL_BlendMode blend = blendFor(raster, quads.front().tint);
    for (SDL_Vertex& vertex : vertices)
        vertex.color.a = blend == SDL_BLENDMODE_ADD ? 255 : vertex.color.a;

    calls_.emplace_back([this, texture = raster.texture, blend, vertices = std::move(vertices)] {
        SDL_SetTextureBlendMode(texture.get(), blend);
        SDL_RenderGeometry(renderer_, texture.get(), vertices.data(),
                           static_cast<int>(vertices.size()), nullptr, 0);
    });
}

} // namespace roamly::bench
