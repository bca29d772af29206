/*
 * Draws filled boxes and textured quads through an SDL renderer, blending colours that are already
 * premultiplied. A frame starts with begin, which lifts the clip and clears the target; setClip
 * then limits the fills and paints that follow. Textures are made when a raster is first painted
 * and stay with that raster.
 */
#include "platform/desktop/drawing/gpuPainter.h"

#include "platform/desktop/drawing/textures.h"

namespace roamly::platform::desktop {
namespace {

SDL_BlendMode premultipliedBlend()
{
    // The result is source + target * (1 - source alpha), for colour and alpha alike. A source
    // with alpha 0 is thus simply added.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

bool GpuPainter::canUse(SDL_Renderer& renderer)
{
    // SDL returns 0 only if the renderer supports the mode, which then stays set.
    return SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlend()) == 0;
}

GpuPainter::GpuPainter(SDL_Renderer& renderer) : renderer_(&renderer)
{
    SDL_SetRenderDrawBlendMode(renderer_, premultipliedBlend());
}

void GpuPainter::begin(PixelSize /*size*/, Pixel background)
{
    SDL_RenderSetClipRect(renderer_, nullptr);
    setColor(background);
    SDL_RenderClear(renderer_);
}

void GpuPainter::setClip(const Rect& box)
{
    const SDL_Rect clip = toSdl(box);
    SDL_RenderSetClipRect(renderer_, &clip);
}

void GpuPainter::fill(const Rect& box, Pixel color)
{
    const SDL_Rect filled = toSdl(box);
    setColor(color);
    SDL_RenderFillRect(renderer_, &filled);
}

void GpuPainter::paint(Raster& raster, std::span<const Quad> quads)
{
    // Comes before the test for quads, so a call without any still prepares the texture.
    if (!raster.texture)
        raster.texture = makeTexture(*renderer_, raster.bitmap);
    if (!raster.texture || quads.empty())
        return;

    vertices_.clear();
    appendTriangles(raster.bitmap, quads, vertices_);
    SDL_SetTextureBlendMode(raster.texture.get(), premultipliedBlend());
    // Without an index list, every three vertices make one triangle.
    SDL_RenderGeometry(renderer_, raster.texture.get(), vertices_.data(),
                       static_cast<int>(vertices_.size()), nullptr, 0);
}

void GpuPainter::setColor(Pixel color)
{
    const SDL_Color levels = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, levels.r, levels.g, levels.b, levels.a);
}

} // namespace roamly::platform::desktop
