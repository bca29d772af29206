/*
 * Draws shapes, paints and effects on a Cairo image surface that the canvas's context keeps alive.
 * Plain drawing traces a path, sets the source and fills or strokes. Effects on a whole drawing
 * either change the context's state around a callback and restore it, or collect the callback's
 * output on a separate sheet and lay that down. Shadows are drawn into a small mask of their own,
 * blurred there and painted back in the shadow's colour.
 */
#include "bake/kit/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace roamly::bake {
namespace {

/// Shadows are blurred at the resolution at which each box filter has this radius.
constexpr int blurRadius = 3;
// Repeated box filters come close to a Gaussian blur. Three passes of radius 3 spread ink by 9
// pixels, the reach that castShadow reckons with.
constexpr int blurPasses = 3;
constexpr double finestShadowScale = 8;

// The context takes its own reference to the surface, so dropping ours makes the context the sole
// owner: one cairo_destroy frees both. Sizes are rounded to whole pixels.
cairo_t* createContext(cairo_format_t format, double width, double height)
{
    cairo_surface_t* surface = cairo_image_surface_create(
        format, static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
    cairo_t* cairo = cairo_create(surface);
    cairo_surface_destroy(surface);
    return cairo;
}

void traceOn(cairo_t* cairo, const Shape& shape)
{
    cairo_new_path(cairo);
    // Even-odd leaves an area inside two outlines empty, which makes the holes. The winding rule
    // fills it when both outlines run the same way. The rule is set for each shape because it
    // stays on the context.
    cairo_set_fill_rule(cairo,
                        shape.hasHoles() ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    for (const auto& [verb, to, a, b] : shape.steps()) {
        if (verb == Shape::Verb::move)
            cairo_move_to(cairo, to.x, to.y);
        else if (verb == Shape::Verb::line)
            cairo_line_to(cairo, to.x, to.y);
        else if (verb == Shape::Verb::curve)
            cairo_curve_to(cairo, a.x, a.y, b.x, b.y, to.x, to.y);
        else
            cairo_close_path(cairo);
    }
}

// Blurs one row or column in place; step is the distance in bytes between neighbouring pixels.
// Running sums make the cost independent of the window: pixel 10 gets sums[14] - sums[7], the
// seven pixels from 7 to 13. Past the ends the window is cut short but still divided by 7, so the
// outside counts as empty. Adding the radius, 3, rounds to the nearest value.
void blurLine(unsigned char* pixels, std::ptrdiff_t count, std::ptrdiff_t step)
{
    constexpr int window = 2 * blurRadius + 1;
    std::vector<int> sums(count + 1);
    for (int pass = 0; pass < blurPasses; ++pass) {
        for (std::ptrdiff_t i = 0; i < count; ++i)
            sums[i + 1] = sums[i] + pixels[i * step];
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            const int sum = sums[std::min(count, i + blurRadius + 1)] -
                            sums[std::max<std::ptrdiff_t>(0, i - blurRadius)];
            pixels[i * step] = static_cast<unsigned char>((sum + blurRadius) / window);
        }
    }
}

// A box blur can be split into rows and then columns. The mask has one byte per pixel, and columns
// step by the stride because Cairo may pad its rows. Writing to the pixels directly calls for the
// flush before and the mark_dirty after.
void blurMask(cairo_surface_t* mask)
{
    cairo_surface_flush(mask);
    unsigned char* pixels = cairo_image_surface_get_data(mask);
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < height; ++y)
        blurLine(pixels + y * stride, width, 1);
    for (int x = 0; x < width; ++x)
        blurLine(pixels + x, height, stride);
    cairo_surface_mark_dirty(mask);
}

Rect clipBounds(cairo_t* cairo)
{
    Point low;
    Point high;
    cairo_clip_extents(cairo, &low.x, &low.y, &high.x, &high.y);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Collects a drawing on a transparent sheet, which the caller must destroy. The operator goes back
// to OVER because the group inherits the current one: under atop, nothing would show on an empty
// sheet. Popping the group restores the former operator for laying the sheet down.
cairo_pattern_t* drawApart(cairo_t* cairo, const Canvas::Drawing& draw)
{
    cairo_push_group(cairo);
    cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
    draw();
    return cairo_pop_group(cairo);
}

} // namespace

// Puts the origin in the middle. At 2 pixels per unit a size of 200 by 100 makes 400 by 200
// pixels, with the origin at pixel (200, 100). The translation follows the scaling, so it is given
// in units.
Canvas::Canvas(Size size, double pixelsPerUnit)
    : bounds_(Rect::around({}, size)),
      cairo_(createContext(CAIRO_FORMAT_ARGB32, size.width * pixelsPerUnit,
                           size.height * pixelsPerUnit),
             cairo_destroy)
{
    cairo_scale(cairo(), pixelsPerUnit, pixelsPerUnit);
    cairo_translate(cairo(), size.width / 2, size.height / 2);
}

// The origin moves by the old bounds before they are cleared. A second call therefore moves it by
// nothing.
void Canvas::moveOriginToTopLeft()
{
    cairo_translate(cairo(), bounds_.left, bounds_.top);
    bounds_.left = bounds_.top = 0;
}

void Canvas::fill(const Paint& paint)
{
    use(paint);
    cairo_paint(cairo());
}

void Canvas::fill(const Shape& shape, const Paint& paint)
{
    trace(shape);
    use(paint);
    cairo_fill(cairo());
}

void Canvas::stroke(const Shape& shape, const Paint& paint, double width)
{
    stroke(shape, paint, Pen{.width = width});
}

void Canvas::stroke(const Shape& shape, const Paint& paint, const Pen& pen)
{
    trace(shape);
    use(paint);
    // Pen settings stay on the context, so each stroke sets them all. An empty list of dashes
    // gives a solid line.
    cairo_set_line_width(cairo(), pen.width);
    cairo_set_dash(cairo(), pen.dashes.data(), static_cast<int>(pen.dashes.size()), 0);
    cairo_set_line_cap(cairo(), pen.sharp ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), pen.sharp ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo());
}

// Doubles the stroke and then covers its inner half with the fill, so a width of 1 shows as 1 unit
// outside the shape. With translucent paint the inner half shows through.
void Canvas::outlined(const Shape& shape, const Paint& paint, const Paint& outline, double width)
{
    stroke(shape, outline, 2 * width);
    fill(shape, paint);
}

void Canvas::erase(const Shape& shape)
{
    cairo_save(cairo());
    // DEST_OUT takes away as much as the source's alpha says; its hue does not matter.
    cairo_set_operator(cairo(), CAIRO_OPERATOR_DEST_OUT);
    fill(shape, Color{});
    cairo_restore(cairo());
}

void Canvas::shadow(const Shape& shape, const Shadow& shadow)
{
    castShadow(shape.bounds(), shadow, [&](cairo_t* mask) {
        traceOn(mask, shape);
        cairo_fill(mask);
    });
}

// Read from right to left: scaled and mirrored first, then turned, then moved. With a scale of 2,
// mirrored and placed at (10, 0), the point (1, 0) goes to (-2, 0) and ends at (8, 0).
void Canvas::placed(const Placement& placement, const Drawing& draw)
{
    const double scale = placement.scale;
    transformed(Transform::translation(placement.at) * Transform::rotation(placement.rotation) *
                    Transform::scaling(placement.mirrored ? -scale : scale, scale),
                draw);
}

void Canvas::transformed(const Transform& transform, const Drawing& draw)
{
    const auto& [xx, yx, xy, yy, dx, dy] = transform;
    const cairo_matrix_t matrix{xx, yx, xy, yy, dx, dy};
    cairo_save(cairo());
    cairo_transform(cairo(), &matrix);
    draw();
    cairo_restore(cairo());
}

// The new clip narrows the one already in force. Cairo's clip cannot simply be widened again, so
// the saved state brings the old one back.
void Canvas::clipped(const Shape& shape, const Drawing& draw)
{
    cairo_save(cairo());
    trace(shape);
    cairo_clip(cairo());
    draw();
    cairo_restore(cairo());
}

// The opacity applies once to the finished sheet, so overlapping parts of the drawing do not show
// through one another.
void Canvas::layer(double opacity, const Drawing& draw)
{
    cairo_pattern_t* sheet = drawApart(cairo(), draw);
    cairo_set_source(cairo(), sheet);
    cairo_paint_with_alpha(cairo(), opacity);
    cairo_pattern_destroy(sheet);
}

// The sheet is laid down twice, first into the shadow's mask, which keeps just its alpha, and then
// on the canvas above the shadow. The extent of a free drawing is not known, so the mask covers
// the current clip.
void Canvas::shadowed(const Shadow& shadow, const Drawing& draw)
{
    cairo_pattern_t* sheet = drawApart(cairo(), draw);
    const auto layDown = [sheet](cairo_t* target) {
        cairo_set_source(target, sheet);
        cairo_paint(target);
    };
    castShadow(clipBounds(cairo()), shadow, layDown);
    layDown(cairo());
    cairo_pattern_destroy(sheet);
}

// The sheet serves as a stencil: its alpha decides where the paint goes, and its colours are lost.
void Canvas::silhouette(const Paint& paint, const Drawing& draw)
{
    cairo_pattern_t* sheet = drawApart(cairo(), draw);
    use(paint);
    cairo_mask(cairo(), sheet);
    cairo_pattern_destroy(sheet);
}

// Paints where the canvas already has ink and leaves the canvas's alpha as it was.
void Canvas::atop(const Drawing& draw)
{
    cairo_save(cairo());
    cairo_set_operator(cairo(), CAIRO_OPERATOR_ATOP);
    draw();
    cairo_restore(cairo());
}

cairo_surface_t* Canvas::surface() const
{
    return cairo_get_target(cairo());
}

void Canvas::trace(const Shape& shape)
{
    traceOn(cairo(), shape);
}

void Canvas::use(const Paint& paint)
{
    const auto& [kind, from, to, stops] = paint;
    if (kind == Paint::Kind::solid) {
        // Even a solid paint keeps its colour in the first stop, so the list must not be empty.
        const Color color = stops.front().color;
        return cairo_set_source_rgba(cairo(), color.red, color.green, color.blue, color.alpha);
    }
    // A radial gradient starts at a point, and its radius is the horizontal distance between from
    // and to. Cairo keeps its own reference to the source, so the pattern can be released at the
    // end.
    cairo_pattern_t* gradient =
        kind == Paint::Kind::linear
            ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, to.x - from.x);
    for (const auto& [at, color] : stops)
        cairo_pattern_add_color_stop_rgba(gradient, at, color.red, color.green, color.blue,
                                          color.alpha);
    cairo_set_source(cairo(), gradient);
    cairo_pattern_destroy(gradient);
}

void Canvas::castShadow(const Rect& area, const Shadow& shadow,
                        const std::function<void(cairo_t*)>& drawMask)
{
    // Picks the resolution at which the fixed 9-pixel spread equals the blur asked for: a blur of
    // 6 gives 1.5 pixels per unit. A blur of 0.5 would need 18 and is held at 8, so it spreads
    // 1.125 units instead.
    const double scale = std::min(blurRadius * blurPasses / shadow.blur, finestShadowScale);
    // Grows the area by the spread and one spare pixel, so that the mask's edge does not cut the
    // blur off.
    const Rect reach = inset(area, -(blurRadius * blurPasses + 1) / scale);
    cairo_t* mask = createContext(CAIRO_FORMAT_A8, reach.width * scale, reach.height * scale);
    cairo_scale(mask, scale, scale);
    cairo_translate(mask, -reach.left, -reach.top);
    drawMask(mask);
    blurMask(cairo_get_target(mask));

    // Undoes the mask's scale and puts its corner back at the corner of the reach, moved by the
    // offset. The colour then flows through the mask's alpha.
    placed({.at = Point{reach.left, reach.top} + shadow.offset, .scale = 1 / scale}, [&] {
        use(shadow.color);
        cairo_mask_surface(cairo(), cairo_get_target(mask), 0, 0);
    });
    cairo_destroy(mask);
}

} // namespace roamly::bake
