/*
 * Builds the shared layers of the completion panels: the card's geometry, its paper, then the
 * scenery and lettering printed on it. Heights grow downwards and x is 0 at the card's middle, so
 * a panel usually takes its area from cardArea, cuts it into bands with strip, and passes a
 * drawing to drawTicket. Nothing is kept between calls except what is already on the canvas, so
 * the order of calls decides what covers what. Clouds and trails run past the place they are
 * given, and rely on a clip or on later paint to trim them.
 */
#include "bake/art/completion/poster.h"

#include <cmath>

namespace roamly::bake::completion {

using namespace palette;

// The bottom stays at cardBottom for both variants, so only artwork near the top has to adapt. The
// heights come to 926 for the tablet and 948 otherwise.
Rect cardArea(Variant variant)
{
    // High enough to hide the top bar.
    return strip(variant == Variant::tablet ? -512 : -534, cardBottom);
}

// Takes two heights rather than a height and a size, so the top must be the smaller number.
Rect strip(double top, double bottom)
{
    return {cardLeft, top, cardWidth, bottom - top};
}

void drawTicket(Canvas& canvas, const Rect& area, const std::vector<double>& perforations,
                const Canvas::Drawing& print)
{
    const Shape card = rectangle(area, 22);
    canvas.shadow(card, {.blur = 14, .offset = {0, 5}});
    canvas.fill(card, cream);
    // The print stops 3 units inside the paper, which leaves a cream rim, and 19 is the outer
    // corner of 22 less that inset, so both curves run parallel. Perforations are heights on the
    // canvas, not offsets from the card, and go on after the print so that it can't cover them.
    canvas.clipped(rectangle(inset(area, 3), 19), print);
    for (const double y : perforations)
        drawPerforation(canvas, {area.left + 12, y}, {area.right() - 12, y});
}

void drawSky(Canvas& canvas, const Rect& area, Color above, Color below, Point sun)
{
    // The clip lets the sun sit on or beyond the edge of the area. The rays measure 0.85 of the
    // longer side, about 440 units for a band as wide as the card.
    canvas.clipped(rectangle(area), [&] {
        canvas.fill(vertical(area, above, below));
        drawSunburst(canvas, sun, std::max(area.width, area.height) * 0.85, white.faded(0.2), 22);
    });
}

void drawCloudBank(Canvas& canvas, double y, Color front, Color behind)
{
    // Twelve puffs, 48 apart, start just outside the left edge. At x -269 the rise is about 20
    // units and the radius gains about 11, against almost nothing in the middle. The rectangles
    // are 52 wide, so they overlap and close the gaps, and they reach y + 42 whatever the rise.
    // What belongs below the clouds must be painted later, or the bank clipped.
    const auto row = [&](double lift, double phase, Color color) {
        for (int i = 0; i < 12; ++i) {
            const double x = cardLeft - 10 + i * 48 + phase * 6;
            // The bank piles up towards the edges, which leaves the middle open for words.
            const double radius = 27 + 7 * std::sin(i * 2.1 + phase) + std::abs(x) * 0.04;
            const double rise = lift + x * x / 3600;
            canvas.fill(circle({x, y + 12 - rise}, radius), color);
            canvas.fill(rectangle({x - 26, y + 12 - rise, 52, rise + 30}), color);
        }
    };
    // The back row goes first, 15 units higher and 18 to the right, so its puffs show between
    // those in front.
    row(15, 3, behind);
    row(0, 0, front);
}

void drawConfetti(Canvas& canvas, const Rect& area, int count)
{
    // Gold stands twice, so two scraps in five get it. The five colours and the three shapes below
    // fall into step again only after 15 scraps.
    constexpr Color colors[] = {gold, cream, rgb(0xF0705F), rgb(0x6FD9E6), gold};
    // A place depends on the index alone, so a larger count adds scraps without moving the earlier
    // ones. The second, for example, lies at 0.065 of the width and 0.740 of the height. Centres
    // stay inside the area, but a scrap can overhang its edge, hence the inset that several
    // callers pass.
    for (int i = 0; i < count; ++i) {
        // Two irrational strides spread the scraps evenly without lining them up.
        const Point at{area.left + area.width * std::fmod(0.31 + i * 0.754878, 1),
                       area.top + area.height * std::fmod(0.17 + i * 0.569840, 1)};
        const Color color = colors[i % std::size(colors)];
        if (i % 3 == 0)
            canvas.fill(sparkleShape(at, 7 + i % 4 * 1.5), color);
        else if (i % 3 == 1)
            canvas.fill(rectangle(box(0, 0, 11, 5), 1.5).rotated(i * 47).moved(at), color);
        else
            canvas.fill(circle(at, 2.5), color);
    }
}

void drawClimbingAirliner(Canvas& canvas, Point centre, double length)
{
    // The length is that of the airliner without its trail. At 138 the scale is 1.38, and the
    // trail ends about 359 units behind the centre, so a clip has to cut it where the picture is
    // narrower.
    canvas.placed({.at = centre, .scale = length / 100, .rotation = -7}, [&] {
        canvas.fill(path("M-40 1L-260-5V12L-40 4Z"),
                    linear({-260, 0}, {-40, 0}, {{0, white.faded(0)}, {1, white.faded(0.75)}}));
        drawAirliner(canvas, {}, 100);
    });
}

void drawAirmailNote(Canvas& canvas, const Rect& area, double cornerRadius, double borderWidth,
                     const Shadow& shadow)
{
    const Shape note = rectangle(area, cornerRadius);
    canvas.shadow(note, shadow);
    canvas.fill(note, cream);
    drawAirmailBorder(canvas, area, borderWidth, cornerRadius);
}

void drawHeadline(Canvas& canvas, std::string_view words, Point at, double size, double maxWidth)
{
    // Outline, drop and gradient scale with the lettering: a size of 74 gets an outline of 4.8 and
    // a drop of 4.4.
    drawText(canvas, words, at,
             {.font = Font::script,
              .size = size,
              .color = vertical(at.y - size / 2, at.y + size / 2, rgb(0xFFE9A0), gold),
              .maxWidth = maxWidth,
              .lineHeight = 1,
              .outline = size * 0.065,
              .drop = size * 0.06});
}

void drawCaption(Canvas& canvas, std::string_view words, Point at, double size, Color color)
{
    drawText(canvas, words, at, {.size = size, .color = color, .tracking = 0.14, .maxWidth = 450});
}

void drawStopwatch(Canvas& canvas, Point centre, double radius)
{
    const Paint brass = vertical(-125, 100, lighter(gold, 0.5), darker(gold, 0.12));
    // Laid out for a radius of 100 and scaled, outlines included. The crown stands about 26 units
    // above the case, so allow for more than the radius at the top. The case is painted after the
    // crown and the side button to hide their lower ends.
    canvas.placed({.at = centre, .scale = radius / 100}, [&] {
        const Shape crown = rectangle(box(0, -106, 14, 18)) + rectangle(box(0, -119, 36, 15), 5);
        canvas.outlined(crown, brass, navy, 2.5);
        canvas.outlined(rectangle(box(0, -106, 20, 18), 4).rotated(42), red, navy, 2.5);
        canvas.outlined(circle({}, 100), brass, navy, 2.5);
        canvas.outlined(circle({}, 89), radial({}, 89, {{0.6, white}, {1, cream}}), navy, 1.5);
        // Sixty ticks, 6 degrees apart, end together at 86, just inside the face. Every fifth
        // starts further in, at 79.
        for (int tick = 0; tick < 60; ++tick) {
            const bool isMajor = tick % 5 == 0;
            canvas.stroke(line(polar(isMajor ? 79 : 83, tick * 6), polar(86, tick * 6)),
                          isMajor ? red : slate, isMajor ? 2.5 : 1);
        }
    });
}

} // namespace roamly::bake::completion
