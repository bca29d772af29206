/*
 * Turns a run of cells into its capsule: the run's slope and length choose the picture, and the
 * box around its first and last cells sets the size and centre.
 */
#include "core/board/hilite.h"

#include <fmt/core.h>

namespace roamly::core {
namespace {

constexpr double outlineOpacity = 0.6;

std::string_view slopeName(const Run& run)
{
    const int across = run.last().column - run.start.column;
    const int down = run.last().row - run.start.row;
    if (down == 0)
        return "horiz";
    if (across == 0)
        return "vert";
    // Dragging a diagonal backwards flips both signs, so the name stays the same: offsets 2 and 2,
    // or -2 and -2, give diagR, while -2 and 2 give diagL.
    return across == down ? "diagR" : "diagL";
}

} // namespace

std::string hiliteArt(const Run& run)
{
    // This must come first, since slopeName() would call a single cell horiz.
    if (run.length == 1)
        return "gfx/outline/hilite_circle.png";
    return fmt::format("gfx/outline/hilite_{}_{}.png", slopeName(run), run.length);
}

Image& addHilite(Group& parent, const state::GridGeometry& geometry, const Hilite& hilite)
{
    const Rect box = geometry.span(hilite.run.start).unitedWith(geometry.span(hilite.run.last()));
    Image& image = addImage(parent, hiliteArt(hilite.run), box.size(), box.centre());
    image.hue = hilite.hue;
    return image;
}

void addOutline(Group& parent, const state::GridGeometry& geometry, const Hilite& hilite)
{
    addHilite(parent, geometry, hilite).alpha = outlineOpacity;
}

} // namespace roamly::core
