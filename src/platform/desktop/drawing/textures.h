// Bitmaps and quads in the terms of SDL's renderers.
#pragma once

#include "platform/desktop/drawing/painter.h"

#include <SDL_render.h>

#include <vector>

namespace roamly::platform::desktop {

SDL_Rect toSdl(const Rect& box);
SDL_Color toSdl(Pixel color);

/// Holds the bitmap's margin too, and is sampled bilinearly. Null when the renderer has no room.
std::shared_ptr<SDL_Texture> makeTexture(SDL_Renderer& renderer, const Bitmap& bitmap);
/// Two triangles for each quad of the bitmap's texture.
void appendTriangles(const Bitmap& bitmap, std::span<const Quad> quads,
                     std::vector<SDL_Vertex>& vertices);

} // namespace roamly::platform::desktop
