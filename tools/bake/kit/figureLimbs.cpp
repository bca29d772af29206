/*
 * Draws the arms, eyes and smile of a figure from fixed measures. A pose picks two arms from a
 * table, both described as if on the picture's right, and drawArms() mirrors the first for the
 * left. drawArm() lays down the sleeve, then the hand turned along the forearm, then the cuff over
 * the join.
 */
#include "bake/kit/figureLimbs.h"

#include "bake/kit/palette.h"

#include <cmath>
#include <numbers>

namespace roamly::bake::figures {
namespace {

using namespace palette;

/// An arm on the picture's right, from its shoulder.
struct Arm {
    Point elbow;
    Point wrist;
    /// How far the fingers fan out; 0 holds them together.
    double spread;
};

constexpr Arm hanging{{17, 52}, {19, 98}, 0};
constexpr Arm onHip{{32, 48}, {10, 84}, 0};
constexpr Arm waving{{38, 2}, {44, -52}, 15};
constexpr Arm raised{{30, -30}, {44, -80}, 15};
constexpr Arm presenting{{20, 44}, {48, 16}, 8};
constexpr Arm saluting{{50, -14}, {22, -56}, 0};

/// Left and right in the picture, in the order of Pose.
constexpr std::pair<Arm, Arm> poses[] = {{hanging, hanging},
                                         {onHip, waving},
                                         {raised, raised},
                                         {onHip, presenting},
                                         {hanging, saluting}};

/// Pointing along +x from the wrist.
void drawHand(Canvas& canvas, double spread, Color color)
{
    // The thumb swings out twice as fast as the spread: at 15 it points 65 degrees off the hand's
    // axis, at 0 it points 35.
    Shape fingers = line({10, 6}, Point{10, 6} + polar(14, 35 + 2 * spread));
    for (const double place : {-1.5, -0.5, 0.5, 1.5}) {
        const Point knuckle{18, place * 4.8};
        // Outer fingers are shorter, 15.25 against 17.75, and at a spread of 15 they lean 22.5
        // degrees outwards.
        fingers += line(knuckle, knuckle + polar(19 - 2.5 * std::abs(place), place * spread));
    }
    const Shape palm = ellipse({13, 0}, 12, 10.5);
    // The dark stroke is 2 wider, which leaves a rim of 1 on each side. The coloured fingers come
    // after the palm, to cover its outline where they join it.
    canvas.stroke(fingers, darker(color, 0.22), 8.2);
    canvas.outlined(palm, color, darker(color, 0.22), 1);
    canvas.stroke(fingers, color, 6.2);
}

void drawArm(Canvas& canvas, const Arm& arm, const Sleeves& sleeves)
{
    // The elbow serves as both control points, so the sleeve bends towards it without reaching it,
    // and ends in the direction of the forearm.
    const Shape sleeve = Shape().moveTo({}).curveTo(arm.elbow, arm.elbow, arm.wrist);
    const Point forearm = arm.wrist - arm.elbow;
    const double width = sleeves.width;
    canvas.fill(circle({}, width / 2), sleeves.cloth);
    canvas.stroke(sleeve, darker(sleeves.cloth, 0.25), Pen{.width = width + 2, .sharp = true});
    canvas.stroke(sleeve, sleeves.cloth, Pen{.width = width, .sharp = true});
    const double angle = std::atan2(forearm.y, forearm.x) * 180 / std::numbers::pi;
    // The root makes hands grow more slowly than sleeves: a width of 27 gives scale 1, and 108
    // gives 2.
    canvas.placed({.at = arm.wrist, .scale = std::sqrt(width / 27), .rotation = angle},
                  [&] { drawHand(canvas, arm.spread, sleeves.hand); });
    canvas.placed({.at = arm.wrist, .rotation = angle}, [&] {
        canvas.fill(rectangle(box(0, 0, 7, width + 3), 2) + rectangle(box(-9, 0, 3.5, width + 1)),
                    sleeves.cuff);
    });
}

} // namespace

void drawArms(Canvas& canvas, Pose pose, const Sleeves& sleeves)
{
    // The pose is used as an index, so a new Pose needs its pair at the same place in the table.
    const std::pair<Arm, Arm>& arms = poses[static_cast<int>(pose)];
    canvas.placed({.at = {-sleeves.shoulder.x, sleeves.shoulder.y}, .mirrored = true},
                  [&] { drawArm(canvas, arms.first, sleeves); });
    canvas.placed({.at = sleeves.shoulder}, [&] { drawArm(canvas, arms.second, sleeves); });
}

void drawEyes(Canvas& canvas, Point centre, double spacing, Color iris)
{
    for (const double side : {-1, 1}) {
        const Point eye = centre + Point{side * spacing, 0};
        // Both pupils sit 0.8 towards the nose, but the glints below are shifted the same way in
        // both eyes, as from one light.
        const Point pupil = eye + Point{-side * 0.8, 0.6};
        canvas.fill(ellipse(eye, 8, 8.4), white);
        canvas.fill(circle(pupil, 6.7), iris);
        canvas.fill(circle(pupil, 4.3), darker(navy, 0.6));
        canvas.fill(circle(pupil + Point{2, -2.4}, 1.8), white);
    }
}

void drawSmile(Canvas& canvas, Point centre, double halfWidth)
{
    canvas.placed({.at = centre, .scale = halfWidth / 16}, [&] {
        const Shape mouth = path("M-16 0Q0 4 16 0C14 20-14 20-16 0Z");
        canvas.fill(mouth, rgb(0x6E1F2A));
        // The teeth are wider than the mouth and the tongue hangs below it; the clip trims both to
        // the lips.
        canvas.clipped(mouth, [&] {
            canvas.fill(ellipse({0, 16}, 9, 6), rgb(0xE8706F));
            canvas.fill(ellipse({0, 0}, 17, 7), white);
        });
    });
}

} // namespace roamly::bake::figures
