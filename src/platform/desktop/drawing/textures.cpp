/*
 * Translates bitmaps, colours and quads for SDL's renderer. The texture made by makeTexture
 * includes the bitmap's margin, and appendTriangles allows for it when it works out texture
 * coordinates, so both take their size from textureSize and must stay in step.
 */
#include "platform/desktop/drawing/textures.h"

namespace roamly::platform::desktop {
namespace {

SDL_FPoint toSdlPoint(Point point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

PixelSize textureSize(const Bitmap& bitmap)
{
    return {bitmap.stride(), bitmap.height() + 2 * Bitmap::margin};
}

} // namespace

SDL_Rect toSdl(const Rect& box)
{
    // Fractions are cut off, so 10.9 becomes 10.
    return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

SDL_Color toSdl(Pixel color)
{
    return {static_cast<Uint8>(redOf(color)), static_cast<Uint8>(greenOf(color)),
            static_cast<Uint8>(blueOf(color)), static_cast<Uint8>(alphaOf(color))};
}

std::shared_ptr<SDL_Texture> makeTexture(SDL_Renderer& renderer, const Bitmap& bitmap)
{
    const PixelSize size = textureSize(bitmap);
    SDL_Texture* texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    if (!texture)
        return nullptr;
    // The upload starts in the corner of the margin, above and to the left of pixel (0, 0).
    SDL_UpdateTexture(texture, nullptr, bitmap.row(-Bitmap::margin) - Bitmap::margin,
                      bitmap.pitch());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // SDL destroys a renderer's textures along with it, so the last owner must let go before the
    // renderer does.
    return {texture, SDL_DestroyTexture};
}

void appendTriangles(const Bitmap& bitmap, std::span<const Quad> quads,
                     std::vector<SDL_Vertex>& vertices)
{
    // Texture coordinates run from 0 to 1 over the whole texture, margin included. Were the margin
    // 1 and the texture 64 wide, x = 15 would give 16 / 64 = 0.25.
    const PixelSize size = textureSize(bitmap);
    const Transform toTexture = Transform::scaling(1.0 / size.width, 1.0 / size.height) *
                                Transform::translation({Bitmap::margin, Bitmap::margin});
    for (const Quad& quad : quads) {
        const auto corner = [&](double x, double y) {
            return SDL_Vertex{toSdlPoint(quad.toSheet({x, y})), toSdl(quad.tint),
                              toSdlPoint(toTexture({x, y}))};
        };
        // These two corners lie on the diagonal that both triangles share, so each quad adds six
        // vertices from four corners.
        const SDL_Vertex topRight = corner(quad.area.right(), quad.area.top);
        const SDL_Vertex bottomLeft = corner(quad.area.left, quad.area.bottom());
        vertices.insert(vertices.end(),
                        {corner(quad.area.left, quad.area.top), topRight, bottomLeft, bottomLeft,
                         topRight, corner(quad.area.right(), quad.area.bottom())});
    }
}

} // namespace roamly::platform::desktop
