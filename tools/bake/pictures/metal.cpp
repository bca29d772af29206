/*
 * Makes things look like metal lit from the top left: bright edges lie up and to the left, dark
 * ones down and to the right. metalField turns a name into a base colour, from which sheen and
 * drawRelief derive their lights and shades. The two shape functions give outlines around the
 * origin, starting at the top.
 */
#include "bake/pictures/metal.h"

#include "bake/kit/emoji.h"
#include "bake/kit/palette.h"
#include "bake/pictures/fields.h"

#include <cairo.h>

#include <map>

namespace roamly::bake {
namespace {

constexpr Color tarnish = rgb(0x2A1A10);

} // namespace

Color metalField(const ContentLine& line, std::size_t index)
{
    static const std::map<std::string, Color> metals{
        {"gold", rgb(0xF2BC3A)},  {"silver", rgb(0xC8D3DF)}, {"copper", rgb(0xDB8552)},
        {"brass", rgb(0xE3BE6B)}, {"nickel", rgb(0xC4C0B6)}, {"bronze", rgb(0xC48F4F)},
        {"rose", rgb(0xEDB08E)}};
    return lookUp(metals, line[index], line);
}

Paint sheen(const Rect& area, Color metal)
{
    return linear({area.left, area.top}, {area.right(), area.bottom()},
                  {{0.1, lighter(metal, 0.7)},
                   {0.42, metal},
                   {0.58, lighter(metal, 0.3)},
                   {0.92, mix(metal, tarnish, 0.35)}});
}

void drawRaised(Canvas& canvas, const Shape& shape, const Paint& paint, double height)
{
    // Both edges are copies of the shape, which then covers them but for a rim; height 2 puts them
    // at (-1.2, -1.2) and (1.4, 2).
    canvas.fill(shape.moved(Point{-0.6, -0.6} * height), palette::white.faded(0.7));
    canvas.fill(shape.moved(Point{0.7, 1} * height), tarnish.faded(0.55));
    canvas.fill(shape, paint);
}

void drawRelief(Canvas& canvas, std::string_view emoji, Point centre, double size, Color metal)
{
    const auto drawAt = [&](Point offset) {
        // The offset is captured by value, since the parameter is gone when the drawing runs.
        return [&, offset] { drawEmoji(canvas, emoji, centre + offset, size); };
    };
    canvas.silhouette(palette::white.faded(0.8), drawAt({-0.9, -0.9}));
    canvas.shadowed({.blur = 2, .offset = {1, 1.6}, .color = tarnish.faded(0.85)}, [&] {
        canvas.silhouette(lighter(metal, 0.2), drawAt({}));
        cairo_save(canvas.cairo());
        // Luminosity takes light and dark from the emoji and leaves hue and saturation to the
        // metal laid down before. The restore keeps the operator from reaching the gloss.
        cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_HSL_LUMINOSITY);
        canvas.layer(0.66, drawAt({}));
        cairo_restore(canvas.cairo());
        canvas.atop([&] {
            canvas.fill(vertical(Rect::around(centre, {size, size}),
                                 lighter(metal, 0.75).faded(0.5), metal.faded(0.15)));
        });
    });
}

Shape scallopedShape(double radius, int lobes, double depth)
{
    constexpr int stepsPerLobe = 8;
    std::vector<Point> points;
    for (int i = 0; i < lobes * stepsPerLobe; ++i) {
        // The dip runs from 0 on a lobe to 1 between two, and squaring it keeps lobes broad and
        // notches narrow. With radius 100 and depth 0.1, steps 0, 2 and 4 lie at 100, 97.5 and 90.
        const double dip = (1 - polar(1, 360.0 * i / stepsPerLobe).x) / 2;
        points.push_back(
            polar(radius * (1 - depth * dip * dip), 360.0 * i / (lobes * stepsPerLobe) - 90));
    }
    return blob(points);
}

Shape facetedShape(double radius, int sides)
{
    constexpr double bluntness = 0.2;
    const auto corner = [=](int i) { return polar(radius, 360.0 * i / sides - 90); };
    Shape shape;
    for (int i = 0; i < sides; ++i) {
        // A fifth of the side goes to the curve at either end, leaving three fifths straight.
        shape.lineTo(corner(i) + (corner(i - 1) - corner(i)) * bluntness);
        shape.quadTo(corner(i), corner(i) + (corner(i + 1) - corner(i)) * bluntness);
    }
    return shape.close();
}

} // namespace roamly::bake
