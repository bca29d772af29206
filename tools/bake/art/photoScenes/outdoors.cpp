/*
 * Paints the outdoor backdrop pieces, from skies and hills to water, roads and crowds, each inside
 * or around the area of one Scenery and in its color and accent. Ridges share the rolling helper,
 * while rows of peaks, trees or towers walk from left to right in random steps. Many shapes are
 * drawn at a fixed size of 100 and scaled to the area's height. Random is drawn from in painting
 * order, so an extra draw in one painter shifts the values that follow from the same Random.
 */
#include "bake/art/photoScenes/scenery.h"
#include "bake/kit/palette.h"

namespace roamly::bake {
namespace {

using platform::Random;

/// Fills `area` below a line that rolls up and down within `rise` of its top.
Shape rolling(const Rect& area, double rise, Random& random)
{
    constexpr int crests = 5;
    std::vector<Point> points;
    // Five spans need six points, so the line reaches both sides of the area. Each point lies at
    // or below the area's top, by no more than the rise.
    for (int i = 0; i <= crests; ++i)
        points.push_back({area.left + area.width * i / crests, area.top + random.uniform(0, rise)});
    return hillside(points, area.bottom());
}

void wash(Canvas& canvas, const Scenery& piece, Random&)
{
    canvas.fill(rectangle(piece.area), vertical(piece.area, piece.color, piece.accent));
}

/// Streaks, since a proper cloud would be taken for an answer.
void haze(Canvas& canvas, const Scenery& piece, Random& random)
{
    for (int i = 0; i < 5; ++i) {
        // Only the middle of a streak has to lie in the area, so its ends may reach past the
        // sides.
        const Point at = anywhereIn(piece.area, random);
        const double width = random.uniform(70, 150);
        // Both capsules go into a single translucent fill, so the strip where they overlap is not
        // tinted twice.
        canvas.fill(capsule(box(at.x, at.y, width, 10)) +
                        capsule(box(at.x + 24, at.y + 8, width * 0.8, 10)),
                    piece.color.faded(0.24));
    }
}

void rays(Canvas& canvas, const Scenery& piece, Random& random)
{
    const Rect& area = piece.area;
    for (double x = area.left + 10; x < area.right(); x += random.uniform(80, 130)) {
        // Rays lean away from the middle: one that starts 100 right of the centre shifts a further
        // 35 on its way down. Each also widens from 22 to 70 and fades to nothing at the bottom.
        const double spread = (x - area.centre().x) * 0.35;
        canvas.fill(polygon({{x, area.top},
                             {x + 22, area.top},
                             {x + spread + 55, area.bottom()},
                             {x + spread - 15, area.bottom()}}),
                    vertical(area, piece.color.faded(0.26), piece.accent.faded(0)));
    }
}

void specks(Canvas& canvas, const Scenery& piece, Random& random)
{
    for (int i = 0; i < 70; ++i) {
        const Point at = anywhereIn(piece.area, random);
        canvas.fill(circle(at, random.uniform(0.6, 1.6)),
                    (i % 2 ? piece.color : piece.accent).faded(0.8));
    }
}

void hills(Canvas& canvas, const Scenery& piece, Random& random)
{
    Rect nearer = piece.area;
    // Moves the whole rectangle down by 20, since Rect stores a height and not a bottom. The near
    // ridge is painted second and covers the far one wherever it rises higher.
    nearer.top += 20;
    canvas.fill(rolling(piece.area, 36, random), piece.color);
    canvas.fill(rolling(nearer, 30, random), piece.accent);
}

void land(Canvas& canvas, const Scenery& piece, Random& random)
{
    canvas.fill(rolling(piece.area, 9, random), vertical(piece.area, piece.color, piece.accent));
}

void peaks(Canvas& canvas, const Scenery& piece, Random& random)
{
    // Runs 50 past the right side, so that a peak whose top is out of the area can still fill the
    // corner with its left slope.
    for (double x = random.uniform(0, 60); x < piece.area.right() + 50;
         x += random.uniform(85, 150)) {
        const double height = piece.area.height * random.uniform(0.65, 1);
        // The peak is drawn 100 high with its tip at the origin. In an area 200 high a draw of
        // 0.65 gives a height of 130 and a scale of 1.3, and the placement then sets its base on
        // the area's bottom.
        canvas.placed({.at = {x, piece.area.bottom() - height}, .scale = height / 100}, [&] {
            canvas.fill(path("M0 0L125 100H-125z"), piece.color);
            canvas.fill(path("M0 0L35 28L17 23L7 34L-8 23L-35 28z"), piece.accent);
            // The shade lies over rock and snow alike, so it has to come after both.
            canvas.fill(path("M0 0L125 100H30L4 58L12 34z"), palette::navy.faded(0.1));
        });
    }
}

void mesas(Canvas& canvas, const Scenery& piece, Random& random)
{
    for (double x = random.uniform(0, 60); x < piece.area.right(); x += random.uniform(130, 200)) {
        const double height = piece.area.height * random.uniform(0.65, 1);
        canvas.placed({.at = {x, piece.area.bottom() - height}, .scale = height / 100}, [&] {
            canvas.fill(path("M-40 0H14L18 10H38L46 44L110 100H-110L-48 44z"), piece.color);
            // The right face in accent covers part of the base shape. The two lines of strata
            // below end about where this face begins.
            canvas.fill(path("M18 10H38L46 44L110 100H44L22 46z"), piece.accent);
            canvas.stroke(path("M-42 24H18M-47 42H20"), piece.accent, 2);
        });
    }
}

void woods(Canvas& canvas, const Scenery& piece, Random& random)
{
    // Crowns have a radius of up to 28, so starting 28 down keeps the tallest within the area's
    // top.
    double top = piece.area.top + 28;
    for (const Color color : {piece.color, piece.accent}) {
        // The back row is painted first, and the front row sits 28 lower over it. Crowns are 24
        // apart with a radius of at least 18, so neighbours always overlap.
        for (double x = piece.area.left; x < piece.area.right() + 20; x += 24) {
            const double y = top + random.uniform(0, 16);
            canvas.fill(circle({x, y}, random.uniform(18, 28)), color);
        }
        // Fills the row below its crowns. Even the lowest and smallest crowns cover the
        // rectangle's upper edge, so it does not show as a straight line.
        canvas.fill(
            rectangle({piece.area.left, top + 10, piece.area.width, piece.area.bottom() - top}),
            color);
        top += 28;
    }
}

void pines(Canvas& canvas, const Scenery& piece, Random& random)
{
    // The trunk's foot is at the origin, so scaling leaves it on the ground and only the top
    // moves.
    const Shape pine = path("M0 -100L15 -64H8L24 -32H14L32 0H-32L-14 -32H-24L-8 -64H-15z");
    for (double x = piece.area.left; x < piece.area.right() + 10; x += random.uniform(12, 26)) {
        const double scale = piece.area.height / 100 * random.uniform(0.6, 1);
        canvas.fill(pine.scaled(scale).moved({x, piece.area.bottom()}),
                    mix(piece.color, piece.accent, random.uniform()));
    }
}

void fronds(Canvas& canvas, const Scenery& piece, Random& random)
{
    const Shape blade = path("M0 0Q-16 -55 6 -100Q14 -50 0 0z");
    for (double x = piece.area.left; x < piece.area.right(); x += random.uniform(35, 75)) {
        // The wide leans come first and the nearly upright blade last, in front. Rotation happens
        // before the move, so all five blades turn about the same root.
        for (const double lean : {-42, 38, -20, 16, -3}) {
            const double scale = piece.area.height / 100 * random.uniform(0.6, 1);
            canvas.fill(blade.scaled(scale).rotated(lean).moved({x, piece.area.bottom()}),
                        lean < 0 ? piece.color : piece.accent);
        }
    }
}

void tufts(Canvas& canvas, const Scenery& piece, Random& random)
{
    // The three blades start at the base and rise from the random point, so that point marks the
    // ground.
    const Shape tuft = path("M-2 0L-5 -5M0 0V-7M2 0L5 -5");
    for (int i = 0; i < 32; ++i)
        canvas.stroke(tuft.moved(anywhereIn(piece.area, random)), piece.color.faded(0.45), 1.2);
}

void towers(Canvas& canvas, const Scenery& piece, Random& random)
{
    // There is no step in the loop header: each tower starts where the last one ended. Widths come
    // from the area's height, so that height must be above zero for the loop to advance. At 200
    // high, towers are 50 to 90 wide and 90 to 200 tall.
    for (double x = piece.area.left; x < piece.area.right();) {
        const double height = piece.area.height * random.uniform(0.45, 1);
        const Rect tower{x, piece.area.bottom() - height,
                         piece.area.height * random.uniform(0.25, 0.45), height};
        canvas.fill(rectangle(tower), darker(piece.color, random.uniform(0, 0.1)));
        // The dashes, 5 long with gaps of 6, turn each vertical line into a column of windows.
        for (double column = tower.left + 7; column < tower.right() - 4; column += 9)
            canvas.stroke(line({column, tower.top + 6}, {column, tower.bottom()}),
                          piece.accent.faded(0.6), Pen{3.5, {5, 6}, true});
        x = tower.right();
    }
}

void pool(Canvas& canvas, const Scenery& piece, Random&)
{
    const Rect& area = piece.area;
    canvas.outlined(ellipse(area.centre(), area.width / 2, area.height / 2),
                    vertical(area, piece.color, darker(piece.color, 0.08)), piece.accent, 4);
}

void ripples(Canvas& canvas, const Scenery& piece, Random& random)
{
    const Shape ripple = path("M-14 0q7 4 14 0q7 4 14 0");
    for (int i = 0; i < 20; ++i)
        canvas.stroke(ripple.moved(anywhereIn(piece.area, random)), piece.color.faded(0.4), 1.3);
}

void craters(Canvas& canvas, const Scenery& piece, Random& random)
{
    for (double x = piece.area.left + 20; x < piece.area.right(); x += random.uniform(50, 80)) {
        // Only the height of the random point is used; the loop sets x, which spreads the craters
        // across the ground.
        const Point at{x, anywhereIn(piece.area, random).y};
        const double radius = random.uniform(8, 22);
        // The rim is painted first and set 1.5 lower. At radius 10 it spans -2.5 to 5.5 and the
        // floor -3 to 3, so the rim shows at the near side and is hidden at the far side.
        canvas.fill(ellipse(at + Point{0, 1.5}, radius + 2, radius * 0.3 + 1), piece.accent);
        canvas.fill(ellipse(at, radius, radius * 0.3), piece.color);
    }
}

/// Far farmland: a patchwork that follows the roll of the hills.
void fields(Canvas& canvas, const Scenery& piece, Random& random)
{
    Rect area = piece.area;
    // Each ridge moves the whole rectangle 19 down and is clipped to its own rolling line, so
    // nearer farmland covers the farther.
    for (int ridge = 0; ridge < 3; ++ridge, area.top += 19) {
        canvas.clipped(rolling(area, 24, random), [&] {
            // Each field is painted through to the right side, and the next one covers all but a
            // strip of it. Starting 150 to the left matches the slant of 150, so the first field's
            // lower corner falls exactly on the area's left side and leaves no bare wedge.
            for (double x = area.left - 150; x < area.right(); x += random.uniform(60, 120)) {
                // The middle ridge slants the other way, which sets its field borders apart from
                // those of its neighbours.
                const double slant = ridge % 2 == 0 ? 150 : -90;
                canvas.outlined(polygon({{x, area.top},
                                         {area.right() + 99, area.top},
                                         {area.right() + 99, area.bottom()},
                                         {x + slant, area.bottom()}}),
                                mix(piece.color, piece.accent, random.uniform()),
                                darker(piece.color, 0.12), 1.2);
            }
        });
    }
}

void road(Canvas& canvas, const Scenery& piece, Random&)
{
    const Rect& area = piece.area;
    canvas.outlined(rectangle(area), vertical(area, lighter(piece.color, 0.12), piece.color),
                    piece.accent, 2);
    canvas.stroke(line({area.left, area.centre().y}, {area.right(), area.centre().y}), piece.accent,
                  Pen{3, {26, 20}, true});
}

void track(Canvas& canvas, const Scenery& piece, Random&)
{
    const Rect& area = piece.area;
    canvas.fill(rectangle(area), vertical(area, lighter(piece.color, 0.15), piece.color));
    // Lines get further apart towards the viewer: in a track 100 high they lie at 0, 18, 42 and
    // 72, with gaps of 18, 24 and 30.
    for (const double share : {0.0, 0.18, 0.42, 0.72})
        canvas.fill(rectangle({area.left, area.top + area.height * share, area.width, 2}),
                    piece.accent);
}

void crowd(Canvas& canvas, const Scenery& piece, Random& random)
{
    const Rect& area = piece.area;
    canvas.fill(rectangle(area), piece.color);
    for (double y = area.top; y < area.bottom() - 16; y += 11) {
        for (double x = area.left; x < area.right(); x += random.uniform(6, 11)) {
            // Body first, then the head over its top. Mixing the clothes half with the base color
            // mutes them against the stand.
            canvas.fill(circle({x, y + 9}, 3.4),
                        mix(random.pick(palette::menuColors), piece.color, 0.5));
            canvas.fill(circle({x, y + 4}, 2), piece.accent.faded(0.7));
        }
    }
    // The barrier comes last, so it hides the lower part of a front row that reaches into its 13.
    canvas.fill(rectangle({area.left, area.bottom() - 13, area.width, 13}), piece.accent);
}

} // namespace

// A painter left out of this table cannot be called from other files, since the functions above
// are local to this one. The static table is built once, so the returned reference stays valid
// between calls.
const Painters& outdoorPainters()
{
    static const Painters painters{
        {"wash", wash},     {"haze", haze},   {"rays", rays},       {"specks", specks},
        {"hills", hills},   {"land", land},   {"peaks", peaks},     {"mesas", mesas},
        {"woods", woods},   {"pines", pines}, {"fronds", fronds},   {"tufts", tufts},
        {"towers", towers}, {"pool", pool},   {"ripples", ripples}, {"craters", craters},
        {"fields", fields}, {"road", road},   {"track", track},     {"crowd", crowd},
    };
    return painters;
}

} // namespace roamly::bake
