/*
 * Turns text into shapes and paints them. textShape() has Pango set the words at one master size,
 * takes the outline of each line, aligns and stacks the lines, then scales and moves the result.
 * The drawing functions differ in how they fit or bend that shape, and all end in paintLetters().
 */
#include "bake/kit/lettering.h"

#include "bake/kit/typesetter.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace roamly::bake {
namespace {

/// Everything is set at this size and scaled, so that a small text is spaced like a large one.
constexpr double masterSize = 128;

// The name is a Pango font description; the height of a capital is a share of the font size.
struct Face {
    const char* name;
    double capitalHeight;
};

/// In the order of Font.
constexpr Face faces[] = {
    {"League Spartan Bold", 0.66},
    {"League Spartan Ultra-Bold", 0.66},
    {"League Spartan Medium", 0.66},
    {"Lobster Two Bold Italic", 0.75},
    {"Roboto", 0.711},
    {"Roboto Medium", 0.711},
    {"Roboto Bold", 0.711},
};

/// Cairo ends each closed contour with a move, which would count towards the bounds.
Shape shapeOf(const cairo_path_t& path)
{
    // A move is only remembered here, and reaches the shape with the first line or curve that
    // follows. A move with nothing after it is thus dropped.
    Shape shape;
    Point start;
    bool isStarted = false;
    // A step's length counts its header as well as its points, so adding it lands on the next
    // header, and point(1) is the first point after this one.
    for (int at = 0; at < path.num_data; at += path.data[at].header.length) {
        const auto point = [&](int n) {
            return Point{path.data[at + n].point.x, path.data[at + n].point.y};
        };
        const cairo_path_data_type_t type = path.data[at].header.type;
        if (type == CAIRO_PATH_MOVE_TO) {
            start = point(1);
            isStarted = false;
            continue;
        }
        if (!std::exchange(isStarted, true))
            shape.moveTo(start);
        if (type == CAIRO_PATH_LINE_TO)
            shape.lineTo(point(1));
        else if (type == CAIRO_PATH_CURVE_TO)
            shape.curveTo(point(1), point(2), point(3));
        else
            shape.close();
    }
    return shape;
}

/// With its baseline at y = 0 and its aligned edge at x = 0.
Shape outlineOf(PangoLayoutLine* line, Align align)
{
    // A surface without edges, because Cairo drops the glyphs that lie beyond them.
    cairo_surface_t* endless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cairo = cairo_create(endless);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_layout_line_path(cairo, line);
    cairo_path_t* path = cairo_copy_path(cairo);
    const Shape shape = shapeOf(*path);
    cairo_path_destroy(path);
    cairo_destroy(cairo);
    cairo_surface_destroy(endless);

    const Rect ink = shape.bounds();
    // Left alignment keeps the pen's starting point, while the others go by the ink. For ink from
    // 3 to 103 the edge is 0, 103 at the right and 53 at the centre.
    const double edge = align == Align::left    ? 0
                        : align == Align::right ? ink.right()
                                                : ink.centre().x;
    return shape.moved({-edge, 0});
}

void applyStyle(PangoLayout* layout, const TextStyle& style)
{
    // Wrapping happens at the master size, so the limit is scaled up to match: 200 at size 32
    // becomes 800.
    if (style.wrapWidth > 0)
        pango_layout_set_width(layout,
                               pango_units_from_double(style.wrapWidth * masterSize / style.size));
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(
                                           pango_units_from_double(style.tracking * masterSize)));
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list, and the list owns the spacing attribute, so
    // this is all there is to release.
    pango_attr_list_unref(attributes);
}

Rect paintLetters(Canvas& canvas, const Shape& letters, const TextStyle& style)
{
    if (style.drop != 0)
        canvas.outlined(letters.moved({0, style.drop}), style.outlineColor, style.outlineColor,
                        style.outline);
    // Half of a stroke falls inside the letters and is covered by the fill, so an outline of 3
    // needs a stroke of 6. The drop goes underneath both.
    if (style.outline > 0)
        canvas.stroke(letters, style.outlineColor, 2 * style.outline);
    canvas.fill(letters, style.color);
    // The letters alone, without outline or drop; a caller that packs things closely has to add
    // those.
    return letters.bounds();
}

Shape fitText(std::string_view text, const Rect& area, TextStyle style)
{
    constexpr double shrinkStep = 0.95;
    constexpr double smallestSize = 4;
    const double x = style.align == Align::left    ? area.left
                     : style.align == Align::right ? area.right()
                                                   : area.centre().x;
    // Wrapping cannot narrow a single long word, so the same width is also set as the limit to
    // shrink to.
    style.wrapWidth = style.maxWidth = area.width;
    // The text is wrapped afresh at each size, since smaller letters fit more words on a line: 40,
    // 38, 36.1 and so on. Below 4 it is returned even if it is still too high.
    for (;; style.size *= shrinkStep) {
        Shape letters = textShape(text, {x, area.centre().y}, style);
        if (letters.bounds().height <= area.height || style.size < smallestSize)
            return letters;
    }
}

} // namespace

Shape textShape(std::string_view text, Point at, const TextStyle& style)
{
    const Face& face = faces[static_cast<int>(style.font)];
    Shape letters;
    typeset(text, face.name, masterSize, [&](PangoLayout* layout) {
        applyStyle(layout, style);
        const int lineCount = pango_layout_get_line_count(layout);
        for (int i = 0; i < lineCount; ++i) {
            // Two lines with capitals of 0.66 and a line height of 1.2 get baselines at -0.27 and
            // 0.93. The first capitals then reach up to -0.93, as far above the middle as the last
            // baseline is below it.
            const double baseline =
                face.capitalHeight / 2 + (i - (lineCount - 1) / 2.0) * style.lineHeight;
            letters += outlineOf(pango_layout_get_line_readonly(layout, i), style.align)
                           .moved({0, baseline * masterSize});
        }
    });
    double scale = style.size / masterSize;
    // The limit can only shrink: size 32 gives 0.25, but letters 500 wide with a limit of 100 get
    // 0.2.
    if (style.maxWidth > 0)
        scale = std::min(scale, style.maxWidth / letters.bounds().width);
    return letters.scaled(scale).moved(at);
}

Rect drawText(Canvas& canvas, std::string_view text, Point at, const TextStyle& style)
{
    return paintLetters(canvas, textShape(text, at, style), style);
}

Rect drawTextInBox(Canvas& canvas, std::string_view text, const Rect& area, const TextStyle& style)
{
    return paintLetters(canvas, fitText(text, area, style), style);
}

Rect drawParagraph(Canvas& canvas, std::string_view text, const Rect& area, const TextStyle& style)
{
    const Shape letters = fitText(text, area, style);
    // fitText() centres the text, so it is shifted until the top of its ink meets the top of the
    // area.
    return paintLetters(canvas, letters.moved({0, area.top - letters.bounds().top}), style);
}

Rect drawTextOnArc(Canvas& canvas, std::string_view text, Point centre, double radius,
                   const TextStyle& style)
{
    const auto bend = [=](Point point) {
        // Distance along the text becomes distance along the circle, with x = 0 at the top. At
        // radius 100, x = 157 is a quarter turn to the right. With a negative radius both the
        // distance and the turn change sign, so text runs left to right along the bottom with its
        // tops towards the centre.
        return centre + polar(radius - point.y, point.x / radius * 180 / std::numbers::pi - 90);
    };
    const Shape straight = textShape(text, {}, style);
    Shape bent;
    Point pen;
    // A straight edge must bend too. Its control point is chosen so that the curve passes through
    // the bent middle of the edge.
    for (const auto& [verb, to, bendA, bendB] : straight.steps()) {
        if (verb == Shape::Verb::move)
            bent.moveTo(bend(to));
        else if (verb == Shape::Verb::line)
            bent.quadTo(bend((pen + to) * 0.5) * 2 - (bend(pen) + bend(to)) * 0.5, bend(to));
        else if (verb == Shape::Verb::curve)
            bent.curveTo(bend(bendA), bend(bendB), bend(to));
        else
            bent.close();
        // Kept unbent, because the middle of the next edge is taken before bending.
        pen = to;
    }
    return paintLetters(canvas, bent, style);
}

} // namespace roamly::bake
