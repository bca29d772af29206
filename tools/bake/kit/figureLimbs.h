// What the two figures have in common. Each is 420 high, with its feet on the origin.
#pragma once

#include "bake/kit/figures.h"

namespace roamly::bake::figures {

constexpr double figureHeight = 420;

struct Sleeves {
    /// The one on the picture's right.
    Point shoulder;
    double width;
    Color cloth;
    Color cuff;
    Color hand;
};

void drawArms(Canvas& canvas, Pose pose, const Sleeves& sleeves);
/// Two bright eyes, `spacing` either side of `centre`.
void drawEyes(Canvas& canvas, Point centre, double spacing, Color iris);
/// An open smile, 2 * `halfWidth` wide, hanging from `centre`.
void drawSmile(Canvas& canvas, Point centre, double halfWidth);

inline Shape withMirrorImage(const Shape& half)
{
    return half + half.mirrored();
}

} // namespace roamly::bake::figures
