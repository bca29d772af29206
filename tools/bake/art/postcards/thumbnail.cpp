#include "bake/art/postcards/thumbnail.h"

#include <cairo.h>

namespace roamly::bake::postcards {
namespace {

/// As the album shows them.
constexpr Size thumbnailSize = {123, 84};
constexpr double pixelsPerUnit = 2;

} // namespace

void writeThumbnail(const Output& output, const std::string& name, Size cardSize, const Draw& draw)
{
    Canvas card(cardSize, pixelsPerUnit);
    draw(card);
    writeImage(output, name, thumbnailSize, [&](Canvas& canvas) {
        const Rect box = canvas.bounds();
        const double scale = 1 / pixelsPerUnit;
        const Transform shrinking{.xx = scale * box.width / cardSize.width,
                                  .yy = scale * box.height / cardSize.height,
                                  .dx = box.left,
                                  .dy = box.top};
        canvas.transformed(shrinking, [&] {
            cairo_set_source_surface(canvas.cairo(), card.surface(), 0, 0);
            // Averages every pixel of the card, where the default would skip most of them.
            cairo_pattern_set_filter(cairo_get_source(canvas.cairo()), CAIRO_FILTER_GOOD);
            cairo_paint(canvas.cairo());
        });
    });
}

} // namespace roamly::bake::postcards
