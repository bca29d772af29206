/*
 * Draws an emoji on a small sheet of its own at the font's one size, then scales that sheet onto
 * the canvas. drawEmoji() lays the sheet down as a picture, while emojiBounds() reads its pixels
 * to find the ink. Both start from sheetOf() and share one scale, so the box matches the drawing.
 */
#include "bake/kit/emoji.h"

#include "bake/kit/bitmap.h"
#include "bake/kit/typesetter.h"

#include <pango/pangocairo.h>

namespace roamly::bake {
namespace {

// The one size at which the font holds its pictures.
constexpr double fontSize = 109;
constexpr double pictureSize = 128;
// Leaves 8 units of margin on each side of a 128 picture.
constexpr Size sheetSize{144, 144};

Canvas sheetOf(std::string_view emoji)
{
    Canvas sheet(sheetSize, 1);
    typeset(emoji, "Noto Color Emoji", fontSize, [&](PangoLayout* layout) {
        int width = 0;
        int height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        cairo_move_to(sheet.cairo(), -width / 2.0, -height / 2.0);
        pango_cairo_show_layout(sheet.cairo(), layout);
    });
    return sheet;
}

} // namespace

void drawEmoji(Canvas& canvas, std::string_view emoji, Point centre, double size)
{
    const Canvas sheet = sheetOf(emoji);
    canvas.placed({.at = centre, .scale = size / pictureSize}, [&] {
        cairo_set_source_surface(canvas.cairo(), sheet.surface(), -sheetSize.width / 2,
                                 -sheetSize.height / 2);
        cairo_paint(canvas.cairo());
    });
}

Rect emojiBounds(std::string_view emoji, Point centre, double size)
{
    const Bitmap sheet = Bitmap::of(sheetOf(emoji));
    Rect ink;
    for (std::size_t y = 0; y < sheet.height; ++y) {
        for (std::size_t x = 0; x < sheet.width; ++x) {
            // The top byte is alpha, so faint edge pixels, up to 64 of 255, do not widen the box.
            if (sheet.pixels[y * sheet.width + x] >> 24 > 0x40)
                ink = ink.unitedWith({x - sheetSize.width / 2, y - sheetSize.height / 2, 1, 1});
        }
    }
    // At size 64 the scale is 0.5, so ink 100 wide gives a box 50 wide.
    const double scale = size / pictureSize;
    return Rect::around(centre + ink.centre() * scale, ink.size() * scale);
}

} // namespace roamly::bake
