/*
 * Draws pieces of stationery by building a Shape for each outline and then painting it on the
 * canvas in layers. Order matters throughout, since later layers cover parts of earlier ones:
 * shadows and dark undersides come first, lettering and highlights last. Larger pieces are put
 * together from smaller ones, as a card is from its outline, border, title band and perforations.
 * The tag and the stamp hand back the rectangle that is left for the caller's own content.
 */
#include "bake/kit/panels.h"

#include "bake/kit/motifs.h"

#include <algorithm>
#include <cmath>

namespace roamly::bake {
namespace {

using namespace palette;

// Shared by the card's outline and by drawCard, which starts its dotted lines clear of the
// notches.
constexpr double notchRadius = 13;
constexpr Shadow smallShadow{.blur = 5, .offset = {0, 2}};

// Traces one clockwise outline from the top left corner. The corners are clockwise arcs, while the
// notches run anticlockwise, from 270 down to 90 on the right, and so bite into the card instead
// of bulging out of it.
Shape cardShape(const Rect& area, const CardStyle& style)
{
    // A sorted copy, because the right edge is traced downwards and must meet its notches from top
    // to bottom. The left edge is traced upwards, so the list is reversed before it is used there.
    std::vector<double> notches = style.perforations;
    std::ranges::sort(notches);
    const double radius = style.cornerRadius;
    const Rect inner = inset(area, radius);
    Shape shape;
    shape.arcTo({inner.left, inner.top}, radius, 180, 270);
    shape.arcTo({inner.right(), inner.top}, radius, 270, 360);
    for (const double y : notches)
        shape.arcTo({area.right(), y}, notchRadius, 270, 90);
    shape.arcTo({inner.right(), inner.bottom()}, radius, 0, 90);
    shape.arcTo({inner.left, inner.bottom()}, radius, 90, 180);
    std::ranges::reverse(notches);
    for (const double y : notches)
        shape.arcTo({area.left, y}, notchRadius, 90, -90);
    return shape.close();
}

void drawTitleBand(Canvas& canvas, const Rect& band, const CardStyle& style)
{
    canvas.clipped(rectangle(band), [&] {
        canvas.fill(vertical(band, lighter(style.bandColor, 0.1), style.bandColor));
        // The rays spread from 30 units below the band, so the clip shows only their upper part,
        // like a sun below the horizon.
        drawSunburst(canvas, {band.centre().x, band.bottom() + 30}, band.width * 0.7,
                     white.faded(0.13), 28);
    });
    // This rule lies just under the band, so it has to be drawn outside the band's clip.
    canvas.fill(rectangle({band.left, band.bottom(), band.width, 5}), gold);
    drawText(canvas, style.title, band.centre(),
             {.size = band.height * 0.5,
              .color = cream,
              .tracking = 0.03,
              .maxWidth = band.width - 70,
              .outlineColor = darker(style.bandColor, 0.4),
              .drop = 2.5});
}

// The holes along the edges of a stamp, as one shape. The pitch is adjusted so that a whole number
// of gaps fits each side: a width of 100 at a pitch of 9 gives 11 gaps of about 9.09. The area
// must be at least half a pitch wide, or `columns` would be 0 and is divided by.
Shape stampTeeth(const Rect& area, double pitch)
{
    Shape holes;
    const int columns = static_cast<int>(std::round(area.width / pitch));
    const int rows = static_cast<int>(std::round(area.height / pitch));
    for (int i = 0; i <= columns; ++i) {
        for (const double y : {area.top, area.bottom()})
            holes += circle({area.left + area.width * i / columns, y}, pitch * 0.3);
    }
    // Starts at 1 and stops short of `rows`, because the loop above has already made the corner
    // holes.
    for (int i = 1; i < rows; ++i) {
        for (const double x : {area.left, area.right()})
            holes += circle({x, area.top + area.height * i / rows}, pitch * 0.3);
    }
    return holes;
}

} // namespace

void addSheets(Jobs& jobs, const std::string& name, Size size,
               const std::function<void(Canvas&, Variant)>& draw)
{
    // Each job holds its own copy of `draw`, so it does not depend on the caller's function object
    // staying alive.
    addImage(jobs, withSuffix(name, "A"), size,
             [draw](Canvas& canvas) { draw(canvas, Variant::tablet); });
    addImage(jobs, withSuffix(name, "B"), size,
             [draw](Canvas& canvas) { draw(canvas, Variant::phone); });
}

void drawCard(Canvas& canvas, const Rect& area, const CardStyle& style)
{
    constexpr double borderWidth = 12;
    const Shape card = cardShape(area, style);
    canvas.shadow(card, {.blur = 16, .offset = {0, 5}, .color = darker(navy, 0.5).faded(0.5)});
    canvas.fill(card, style.paper);
    // The clip trims the border and the title band to the card's rounded corners and notches. It
    // also hides the outer half of the plain stroke, which leaves 1.5 of its 3 units showing. The
    // band comes after the border and covers it along the top.
    canvas.clipped(card, [&] {
        if (style.airmail)
            drawAirmailBorder(canvas, area, borderWidth, style.cornerRadius);
        else
            canvas.stroke(card, darker(style.paper, 0.08), 3);
        if (!style.title.empty())
            drawTitleBand(canvas, {area.left, area.top, area.width, style.bandHeight}, style);
    });
    // A notch reaches 13 units into the card, so starting 26 units in leaves another 13 clear
    // before the dots.
    for (const double y : style.perforations)
        drawPerforation(canvas, {area.left + 2 * notchRadius, y},
                        {area.right() - 2 * notchRadius, y});
}

void drawWell(Canvas& canvas, const Rect& area, Color color)
{
    const Shape well = rectangle(area, 12);
    canvas.fill(well, darker(color, 0.12));
    // The same shape in the true colour, 2.5 units lower, leaves a sliver of the darker fill along
    // the top edge. That reads as the shadow of a sunken field.
    canvas.clipped(well, [&] { canvas.fill(well.moved({0, 2.5}), color); });
}

void drawPerforation(Canvas& canvas, Point from, Point to, Color color)
{
    // The dashes have no length, so only the pen's end caps mark the line, one every 10 units.
    canvas.stroke(line(from, to), color, Pen{.width = 3.5, .dashes = {0, 10}});
}

void drawAirmailStripes(Canvas& canvas, const Shape& shape, double stripeWidth)
{
    const Rect area = shape.bounds();
    canvas.clipped(shape, [&] {
        // A stripe's foot lies a full height to the left of its top, so the tops must run on past
        // the right edge by that height to fill the bottom right corner. An area of 200 by 100
        // with a stripe width of 20 takes 300 / 40 + 1 = 8 stripes.
        const int count = static_cast<int>((area.width + area.height) / (2 * stripeWidth)) + 1;
        for (int stripe = 0; stripe < count; ++stripe) {
            const double x = area.left + stripe * 2 * stripeWidth;
            // Stripes start two widths apart and are 1.25 wide, so 0.75 of a width between them
            // shows what was painted before.
            const double width = stripeWidth * 1.25;
            canvas.fill(polygon({{x, area.top},
                                 {x + width, area.top},
                                 {x + width - area.height, area.bottom()},
                                 {x - area.height, area.bottom()}}),
                        stripe % 2 == 0 ? red : blue);
        }
    });
}

void drawAirmailBorder(Canvas& canvas, const Rect& area, double width, double cornerRadius)
{
    // Taking the width off the inner radius keeps both corners on the same centre and the frame
    // evenly wide. With a corner radius of 0 the result is negative, which rectangle() treats as
    // square.
    const Shape frame =
        rectangle(area, cornerRadius).minus(rectangle(inset(area, width), cornerRadius - width));
    drawAirmailStripes(canvas, frame, width * 1.8);
}

Rect drawLuggageTag(Canvas& canvas, const Rect& area, Color color)
{
    const double cut = area.height * 0.3;
    const double rounding = area.height * 0.07;
    // The outline is drawn in the same paint as the tag, so the polygon is held in from the area
    // to leave room for it.
    const Rect core = inset(area, rounding);
    const Shape tag = polygon({{core.left + cut, core.top},
                               {core.right(), core.top},
                               {core.right(), core.bottom()},
                               {core.left + cut, core.bottom()},
                               {core.left, core.bottom() - cut},
                               {core.left, core.top + cut}});
    const Point eyelet{area.left + cut * 0.9, area.centre().y};
    canvas.shadowed(smallShadow, [&] {
        const Paint paint = vertical(area, lighter(color, 0.14), color);
        canvas.outlined(tag, paint, paint, rounding);
        canvas.stroke(tag, white.faded(0.55), Pen{.width = 1.3, .dashes = {5, 4}});
        canvas.outlined(circle(eyelet, cut * 0.42), cream, darker(color, 0.25), 1);
        canvas.erase(circle(eyelet, cut * 0.23));
    });
    // Skips the eyelet and then keeps a margin. With a height of 100, `cut` is 30 and `rounding`
    // 7, so the writing area starts 39 + 14 = 53 from the left.
    return inset({area.left + cut * 1.3, area.top, area.width - cut * 1.3, area.height},
                 2 * rounding);
}

Rect drawPostageStamp(Canvas& canvas, const Rect& area, Color color)
{
    // A ninth of the shorter side, held between 5 and 20 so that small stamps keep visible teeth
    // and large ones do not get huge bites. A stamp of 90 by 120 gets a pitch of 10, holes of
    // radius 3 and a picture 8.5 in from the edge.
    const double pitch = std::clamp(std::min(area.width, area.height) / 9, 5.0, 20.0);
    canvas.shadowed(smallShadow, [&] {
        canvas.fill(rectangle(area), white);
        canvas.erase(stampTeeth(area, pitch));
    });
    const Rect picture = inset(area, pitch * 0.85);
    canvas.fill(rectangle(picture), vertical(picture, color, lighter(color, 0.25)));
    return picture;
}

void drawPassportStamp(Canvas& canvas, Point centre, double radius, std::string_view above,
                       std::string_view below, Color ink, double rotation)
{
    const TextStyle rim{.size = 25, .color = ink, .tracking = 0.1, .maxWidth = 195};
    // Everything inside is laid out for a radius of 100 and scaled to the real one. The outer ring
    // ends at 97 + 2.5 = 99.5, so the stamp stays within its radius.
    canvas.placed({.at = centre, .scale = radius / 100, .rotation = rotation}, [&] {
        canvas.stroke(circle({}, 97), ink, 5);
        canvas.stroke(circle({}, 90) + circle({}, 56), ink, 2);
        // The words and the two stars sit at 73, midway between the rings at 56 and 90. Half the
        // way round at 73 is about 229 units, so a limit of 195 leaves room for the stars.
        drawTextOnArc(canvas, above, {}, 73, rim);
        drawTextOnArc(canvas, below, {}, -73, rim);
        canvas.fill(star({-73, 0}, 7) + star({73, 0}, 7) + planeShape({}, 76, -35), ink);
    });
}

void drawRibbon(Canvas& canvas, const Rect& area, std::string_view text, Color color)
{
    const double drop = area.height * 0.2;
    const double tail = area.height * 0.55;
    // The front is shorter than the area by `drop`, and the tails hang lower by the same amount.
    // With a height of 50, the front is 40 high and starts 27.5 in from each end.
    const Rect front{area.left + tail, area.top, area.width - 2 * tail, area.height - drop};
    // One tail is described to the right of the centre line and drawn again mirrored for the left.
    // Both come before the front, which hides their inner ends.
    for (const bool mirrored : {false, true}) {
        canvas.placed({.at = {area.centre().x, area.top}, .mirrored = mirrored}, [&] {
            const double end = area.width / 2;
            const double fold = end - tail * 1.6;
            canvas.fill(polygon({{fold, drop},
                                 {end, drop},
                                 {end - tail * 0.5, (drop + area.height) / 2},
                                 {end, area.height},
                                 {fold, area.height}}),
                        darker(color, 0.2));
            // The small dark triangle under the front's lower corner is the underside of the cloth
            // where it folds back to the tail.
            canvas.fill(
                polygon({{fold, front.height}, {end - tail, front.height}, {fold, area.height}}),
                darker(color, 0.5));
        });
    }
    canvas.fill(rectangle(front, 2), vertical(front, lighter(color, 0.12), color));
    for (const double y : {front.top + drop * 0.4, front.bottom() - drop * 0.4})
        canvas.stroke(line({front.left + 4, y}, {front.right() - 4, y}), white.faded(0.35), 1);
    drawText(canvas, text, front.centre(),
             {.size = front.height * 0.6,
              .color = color == gold ? navy : white,
              .tracking = 0.04,
              .maxWidth = front.width - tail});
}

void drawEnamel(Canvas& canvas, const Shape& shape, Color enamel, Color metal, double rimWidth)
{
    const Rect area = shape.bounds();
    const Point corner{area.left, area.top};
    // The rim is made of strokes centred on the outline, so each is twice as wide as the part that
    // shows; the enamel fill then covers the inner half. The first, darker stroke is 1.5 wider and
    // leaves a 0.75 line round the metal. A rim of 5 thus reaches 5.75 beyond the shape, which the
    // caller must leave room for.
    canvas.shadow(shape, {.blur = rimWidth * 1.5 + 2, .offset = {0, rimWidth}});
    canvas.stroke(shape, darker(metal, 0.35), 2 * rimWidth + 1.5);
    canvas.stroke(shape,
                  linear(corner, {area.right(), area.bottom()},
                         {{0, lighter(metal, 0.65)},
                          {0.45, metal},
                          {0.6, lighter(metal, 0.35)},
                          {1, darker(metal, 0.2)}}),
                  2 * rimWidth);
    canvas.fill(shape, vertical(area, lighter(enamel, 0.1), darker(enamel, 0.12)));
    canvas.clipped(shape, [&] {
        canvas.fill(
            ellipse(corner + Point{area.width * 0.3, 0}, area.width * 0.8, area.height * 0.48),
            white.faded(0.12));
        // Clipped to its inner half, this stroke darkens a quarter of the rim's width just inside
        // the metal.
        canvas.stroke(shape, darker(enamel, 0.5).faded(0.5), rimWidth * 0.5);
    });
}

} // namespace roamly::bake
