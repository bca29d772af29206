/*
 * Records what a painter is asked to draw as a list of SDL calls, and plays that list back on a
 * bare renderer. begin() starts a new list, then setClip(), fill() and paint() append to it in
 * drawing order, and replay() may run it any number of times. Conversions, textures and vertices
 * are all made while recording, so timing a replay covers SDL's work and little else. The window
 * must outlive the recorder, which keeps a bare pointer to its renderer.
 */
#include "bench/support/bareSdl.h"

#include "platform/desktop/drawing/placement.h"
#include "platform/desktop/drawing/textures.h"

#include <stdexcept>

namespace roamly::bench {
namespace {

using namespace desktop;

/// Without the custom blend mode of the game's own textures, which SDL's software renderer lacks.
SDL_BlendMode blendFor(const Raster& raster, Pixel tint)
{
    // A tint without alpha stands for light that is added to what lies beneath.
    if (alphaOf(tint) == 0)
        return SDL_BLENDMODE_ADD;
    // Opaque means that the solid run of every row spans the full width of the bitmap.
    const bool isOpaque = std::ranges::all_of(raster.rows, [&](const Raster::Row& row) {
        return row.solid.length() == raster.bitmap.width();
    });
    // Without blending, SDL ignores alpha, so even an opaque picture needs blending once its tint
    // is translucent, say at 128.
    return isOpaque && alphaOf(tint) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

} // namespace

BareWindow::BareWindow(platform::PixelSize size)
    : window_(SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, 0)),
      renderer_(SDL_CreateRenderer(window_.get(), -1, 0))
{
    // This one check covers the window too, since SDL makes no renderer for a null window.
    if (!renderer_)
        throw std::runtime_error(SDL_GetError());
}

void Recorder::replay() const
{
    // Rig::frame pumps events as well, so both sides of the comparison pay for it.
    SDL_PumpEvents();
    for (const auto& call : calls_)
        call();
    // SDL may hold drawing back in a batch until it presents, so the present belongs inside the
    // replay.
    SDL_RenderPresent(renderer_);
}

void Recorder::begin(platform::PixelSize /*size*/, Pixel /*background*/)
{
    quadCount_ = 0;
    // Assigning a new list drops the last frame's calls, along with their hold on its textures.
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
    // The first quad is read below, so an empty batch must stop here.
    if (quads.empty())
        return;
    // Made once and kept on the raster, so later frames reuse it.
    if (!raster.texture)
        raster.texture = makeTexture(*renderer_, raster.bitmap);
    quadCount_ += quads.size();

    // One mode serves the whole batch, judged by its first tint.
    const SDL_BlendMode blend = blendFor(raster, quads.front().tint);
    // This call shares ownership of the texture. The calls recorded after it hold only a bare
    // pointer and depend on this one staying in the list.
    calls_.emplace_back(
        [texture = raster.texture, blend] { SDL_SetTextureBlendMode(texture.get(), blend); });
    if (quads.size() == 1 && isAligned(quads.front()))
        recordCopy(raster, quads.front());
    else
        recordTriangles(raster, quads);
}

/// The software renderer is far quicker at a plain copy than at two triangles.
void Recorder::recordCopy(const Raster& raster, const Quad& quad)
{
    // Shifts the area from the bitmap's coordinates to the texture's, which start a margin further
    // out.
    const auto margin = platform::Transform::translation({Bitmap::margin, Bitmap::margin});
    calls_.emplace_back([this, texture = raster.texture.get(), tint = toSdl(quad.tint),
                         from = toSdl(margin.boundsOf(quad.area)),
                         to = toSdl(quad.toSheet.boundsOf(quad.area))] {
        // Tint is a state of the texture, not of the copy, so it is set anew before each one.
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopy(renderer_, texture, &from, &to);
    });
}

void Recorder::recordTriangles(const Raster& raster, std::span<const Quad> quads)
{
    std::vector<SDL_Vertex> vertices;
    appendTriangles(raster.bitmap, quads, vertices);
    for (SDL_Vertex& vertex : vertices) {
        // SDL scales added light by its alpha.
        if (vertex.color.a == 0)
            vertex.color.a = 255;
    }
    calls_.emplace_back([this, texture = raster.texture.get(), vertices = std::move(vertices)] {
        // Without indices, SDL takes the vertices three at a time, in order.
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           nullptr, 0);
    });
}

} // namespace roamly::bench
