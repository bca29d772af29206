#include "platform/desktop/drawing/gpuPainter.h"

namespace roamly::platform::desktop {
namespace {

SDL_BlendMode premultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect toSdl(const Rect& box)
{
    return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

SDL_FPoint toSdl(Point point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

SDL_Color toSdl(Pixel color)
{
    return {static_cast<Uint8>(redOf(color)), static_cast<Uint8>(greenOf(color)),
            static_cast<Uint8>(blueOf(color)), static_cast<Uint8>(alphaOf(color))};
}

/// A texture holds its bitmap's margin too.
PixelSize textureSize(const Bitmap& bitmap)
{
    return {bitmap.stride(), bitmap.height() + 2 * Bitmap::margin};
}

} // namespace

bool GpuPainter::canUse(SDL_Renderer& renderer)
{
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
    if (!raster.texture)
        upload(raster);
    if (!raster.texture || quads.empty())
        return;

    const PixelSize size = textureSize(raster.bitmap);
    const Transform toTexture = Transform::scaling(1.0 / size.width, 1.0 / size.height) *
                                Transform::translation({Bitmap::margin, Bitmap::margin});
    vertices_.clear();
    for (const Quad& quad : quads) {
        const auto corner = [&](double x, double y) {
            return SDL_Vertex{toSdl(quad.toSheet({x, y})), toSdl(quad.tint),
                              toSdl(toTexture({x, y}))};
        };
        const SDL_Vertex topRight = corner(quad.area.right(), quad.area.top);
        const SDL_Vertex bottomLeft = corner(quad.area.left, quad.area.bottom());
        vertices_.insert(vertices_.end(),
                         {corner(quad.area.left, quad.area.top), topRight, bottomLeft, bottomLeft,
                          topRight, corner(quad.area.right(), quad.area.bottom())});
    }
    SDL_RenderGeometry(renderer_, raster.texture.get(), vertices_.data(),
                       static_cast<int>(vertices_.size()), nullptr, 0);
}

void GpuPainter::setColor(Pixel color)
{
    const SDL_Color levels = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, levels.r, levels.g, levels.b, levels.a);
}

void GpuPainter::upload(Raster& raster)
{
    const Bitmap& bitmap = raster.bitmap;
    const PixelSize size = textureSize(bitmap);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    if (!texture)
        return;
    raster.texture.reset(texture, SDL_DestroyTexture);
    SDL_UpdateTexture(texture, nullptr, bitmap.row(-Bitmap::margin) - Bitmap::margin,
                      bitmap.pitch());
    SDL_SetTextureBlendMode(texture, premultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

} // namespace roamly::platform::desktop
