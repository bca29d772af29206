/*
 * Paints the land and water layers of a scene, each through a function that takes its measurements
 * from the statement in a fixed order and draws straight onto the easel's canvas. groundLayers is
 * the way in: it pairs a layer's name with its function and default paint. The canvas is what the
 * layers share, so their order shows, above all for water, which mirrors what was painted before
 * it and nothing painted later.
 */
#include "bake/art/postcards/layers.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace roamly::bake::postcards {
namespace {

Shape below(double y)
{
    return rectangle({0, 0, sceneSize.width, y});
}

/// Short level strokes that grow as they come nearer.
void drawDashes(Easel& easel, double horizon, int count, Color color)
{
    for (int i = 0; i < count; ++i) {
        const Point at = easel.somewhere(2, horizon - 3);
        // Runs from 0 at the horizon to 1 at the bottom edge. With a horizon of 100, a dash at
        // height 25 gets 0.75, so its length is multiplied by 2.05.
        const double nearness = 1 - at.y / horizon;
        const double length = easel.between(14, 34) * (1 + 1.4 * nearness);
        easel.canvas.fill(ellipse(at, length / 2, 0.6 + nearness), color);
    }
}

/// Mirrors what stands above the water line in wavering strips.
void drawReflection(Easel& easel, double level)
{
    Canvas& canvas = easel.canvas;
    // A snapshot with as many pixels per unit as the canvas, copied under an identity matrix. The
    // strips read from it, so the surface being painted is never its own source.
    Canvas copy(sceneSize, cairo_image_surface_get_width(canvas.surface()) / sceneSize.width);
    cairo_identity_matrix(copy.cairo());
    cairo_set_source_surface(copy.cairo(), canvas.surface(), 0, 0);
    cairo_paint(copy.cairo());

    Point line = {0, level};
    // From here on positions are device pixels, whose rows grow downwards. With no rows below the
    // line the loop does not run, so the division by their number is never reached.
    cairo_user_to_device(canvas.cairo(), &line.x, &line.y);
    const int top = static_cast<int>(line.y);
    const int bottom = cairo_image_surface_get_height(canvas.surface());
    constexpr int strip = 4;
    cairo_t* cairo = canvas.cairo();
    for (int y = top; y < bottom; y += strip) {
        const double nearness = 1.0 * (y - top) / (bottom - top);
        const double sway = std::round(easel.between(-1, 1) * (2 + 12 * nearness));
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        cairo_rectangle(cairo, 0, y, cairo_image_surface_get_width(copy.surface()), strip);
        cairo_clip(cairo);
        // Together with the flip this sends source row s to 2 * top - s: 10 rows below the water
        // line shows what is 10 above it. The clip comes first, so the strip itself is neither
        // moved nor flipped.
        cairo_translate(cairo, sway, 2 * top);
        cairo_scale(cairo, 1, -1);
        cairo_set_source_surface(cairo, copy.surface(), 0, 0);
        // Sway bares some pixels at one side, and deep water can ask for rows above the picture;
        // padding repeats the nearest edge there.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_paint_with_alpha(cairo, 0.42 - 0.26 * nearness);
        cairo_restore(cairo);
    }
}

void drawWater(Easel& easel, Statement& statement, const std::string& paint)
{
    const double level = statement.number();
    // A named paint is lit, while the light's own water colour is used as it stands.
    const Color water = paint.empty() ? easel.light.water : easel.lit(easel.pick(paint));
    easel.canvas.fill(below(level), vertical(0, level, darker(water, 0.12), water));
    drawReflection(easel, level);
    drawDashes(easel, level, 26, easel.light.horizon.faded(0.4));
}

void drawGround(Easel& easel, Statement& statement, const std::string& paint)
{
    const double level = statement.number();
    const Color color = easel.pick(paint);
    easel.canvas.fill(below(level), vertical(0, level, easel.lit(darker(color, 0.1)),
                                             easel.lit(lighter(color, 0.12))));
    drawDashes(easel, level, static_cast<int>(level / 4), easel.shaded(color).faded(0.5));
}

/// A stone embankment along the bottom edge.
void drawQuay(Easel& easel, Statement& statement, const std::string& paint)
{
    const double level = statement.number();
    const Color color = easel.pick(paint);
    easel.canvas.fill(below(level), easel.shaded(color));
    for (double x = 10; x < sceneSize.width; x += 34)
        easel.canvas.stroke(line({x, 0}, {x, level}), easel.shaded(darker(color, 0.15)), 1);
    easel.canvas.fill(rectangle({0, level - 4, sceneSize.width, 4}), easel.lit(color));
}

/// Rows of crops that run towards a point on the horizon.
void drawFields(Easel& easel, Statement& statement, const std::string& paint)
{
    const auto [x, level] = statement.point();
    easel.canvas.fill(below(level), easel.lit(easel.pick("leaf")));
    for (int row = -30; row <= 30; ++row) {
        // Row centres lie 20 apart at the horizon and 84 apart at the bottom edge, so extended
        // they would meet above x at about 1.31 times the level. The gaps between the strips show
        // the leaf colour beneath.
        const double far = x + row * 20;
        const double near = x + row * 84;
        easel.canvas.fill(
            polygon({{far - 8, level}, {far + 8, level}, {near + 31, 0}, {near - 31, 0}}),
            easel.lit(easel.pick(paint)));
    }
}

void drawRoad(Easel& easel, Statement& statement, const std::string& paint)
{
    const auto [x, level] = statement.point();
    const Shape road =
        polygon({{x - 14, level}, {x + 14, level}, {x + 30 + level, -2}, {x - 30 - level, -2}});
    // The clip keeps the outline from rising above the horizon. The road's foot lies at -2, so the
    // outline along it stays out of sight too.
    easel.canvas.clipped(below(level), [&] {
        easel.canvas.outlined(road, easel.lit(easel.pick(paint)), easel.lit(easel.pick("cream")),
                              2);
    });
}

/// A beach that sweeps from height y at the side x down to the bottom edge at `reach`.
void drawShore(Easel& easel, Statement& statement, const std::string& paint)
{
    const auto [side, y] = statement.point();
    const double reach = statement.number();
    // Share 0 is the side and 1 the reach; -0.1 lies a little beyond the side. From 0 to 300, a
    // share of 0.25 gives 75 and -0.1 gives -30. It works the same from right to left.
    const auto across = [from = side, reach](double share) {
        return from + (reach - from) * share;
    };
    Shape shore;
    shore.moveTo({across(-0.1), y})
        .curveTo({across(0.7), y * 0.92}, {across(0.25), y * 0.4}, {reach, -8})
        .lineTo({across(-0.1), -8})
        .close();
    const Color sand = easel.pick(paint);
    // Stroked before the sand, which then hides the inner half and leaves 10 units of shallows
    // outside the beach.
    easel.canvas.stroke(shore, easel.lit(easel.pick("lagoon")).faded(0.4), 20);
    easel.canvas.outlined(shore, vertical(0, y, easel.lit(sand), easel.lit(lighter(sand, 0.3))),
                          easel.lit(easel.pick("white")), 3);
}

void drawMound(Easel& easel, Statement& statement, const std::string& paint)
{
    const Point base = statement.point();
    const auto [width, height] = statement.point();
    const Color color = easel.pick(paint);
    easel.canvas.fill(moundShape(base, width, height),
                      vertical(base.y, base.y + height, easel.shaded(color), easel.lit(color)));
}

/// A flat-topped rock, grassed over. Its width is that of the top.
void drawCliff(Easel& easel, Statement& statement, const std::string& paint)
{
    const Point base = statement.point();
    const double width = statement.number();
    const double height = statement.number();
    const Color rock = easel.pick(paint);
    // Across, the profile is in scene units; down, it is in shares of the height. For a width of
    // 100 and a height of 80, the right side runs from (50, 0) to (80, -80).
    const Shape side = path("M0 0L8 -.3L5 -.45L18 -.7L30 -1").scaled(1, height);
    Shape face;
    for (const Shape::Step& step : side.steps())
        face.lineTo({width / 2 + step.to.x, step.to.y});
    // The left side is the mirrored right one, walked back from foot to top so that the outline
    // goes round without crossing itself.
    for (auto step = side.steps().rbegin(); step != side.steps().rend(); ++step)
        face.lineTo({-width / 2 - step->to.x, step->to.y});

    Canvas& canvas = easel.canvas;
    canvas.placed({.at = base + Point{0, height}}, [&] {
        canvas.fill(face, easel.lit(rock));
        for (double x = -width / 2 + 6; x < width / 2 - 10; x += easel.between(18, 36)) {
            const double foot = -height * easel.between(0.5, 1);
            canvas.fill(polygon({{x, 0}, {x + 13, 0}, {x * 1.08 + 8, foot}}), easel.shaded(rock));
        }
        canvas.fill(capsule(box(0, -1.5, width + 8, 6)), easel.lit(easel.pick("olive")));
    });
}

void drawFalls(Easel& easel, Statement& statement, const std::string& paint)
{
    const Point base = statement.point();
    const auto [width, height] = statement.point();
    const Color foam = easel.lit(easel.pick("snow"));
    const Rect sheet = {base.x - width / 2, base.y, width, height};
    easel.canvas.fill(rectangle(sheet, 5), vertical(sheet, foam, easel.lit(easel.pick(paint))));
    for (double x = sheet.left + 3; x < sheet.right() - 2; x += easel.between(4, 10)) {
        // With y growing upwards, bottom() is the upper edge of the sheet, so strands start in its
        // top third and fall to the base.
        const double from = sheet.bottom() - easel.between(2, height * 0.3);
        easel.canvas.stroke(line({x, from}, {x, base.y}), foam.faded(0.8), easel.between(1, 3));
    }
    for (double x = sheet.left - 4; x < sheet.right() + 8; x += 13)
        easel.canvas.fill(circle({x, base.y + 6}, easel.between(9, 17)), foam.faded(0.85));
}

} // namespace

// One wave of a cosine: full height at offset 0, half at a quarter of the width, and 0 with a
// level slope at half the width. Beyond that it rises again, so keep offsets within half the width
// either way.
double moundHeight(double offset, double width, double height)
{
    return height * (1 + std::cos(2 * std::numbers::pi * offset / width)) / 2;
}

Shape moundShape(Point base, double width, double height)
{
    constexpr int steps = 30;
    Shape mound;
    for (int step = -steps; step <= steps; ++step) {
        // Multiplying by the width first keeps the division out of whole numbers. The steps run
        // from -width / 2 to width / 2, where the height is 0, so closing the shape draws its
        // base.
        const double offset = width * step / (2 * steps);
        mound.lineTo(base + Point{offset, moundHeight(offset, width, height)});
    }
    return mound.close();
}

const Layers& groundLayers()
{
    // Built on the first call and kept for the rest of the run. The empty paint of "water" makes
    // drawWater fall back on the light.
    static const Layers layers = {
        {"water", {drawWater, ""}},     {"ground", {drawGround, "leaf"}},
        {"quay", {drawQuay, "stone"}},  {"fields", {drawFields, "lime"}},
        {"road", {drawRoad, "stone"}},  {"shore", {drawShore, "sand"}},
        {"mound", {drawMound, "leaf"}}, {"cliff", {drawCliff, "rock"}},
        {"falls", {drawFalls, "sky"}},
    };
    return layers;
}

} // namespace roamly::bake::postcards
