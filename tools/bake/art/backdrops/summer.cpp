// Summer: a bay between palms. The deep of the sea lies behind the white title line.
#include "bake/art/backdrops/scenery.h"

namespace roamly::bake::backdrops {
namespace {

using namespace palette;

constexpr double seaLevel = 840;

// The origin is at the waterline: the hull dips to y = 4 and a pale streak lies just under it.
void drawSailboat(Canvas& canvas, Point at, double scale, Color jib)
{
    canvas.placed({.at = at, .scale = scale}, [&] {
        canvas.fill(path("M-2-14V-92Q-30-56-38-14Z"), cream);
        canvas.fill(path("M3-14V-80Q32-50 32-14Z"), jib);
        canvas.fill(path("M-40-10H42Q34 4 22 4H-28Z"), navy);
        canvas.fill(capsule(box(-8, 7, 96, 3)), white.faded(0.5));
    });
}

void drawPalm(Canvas& canvas, const Placement& placement)
{
    // Matches the upper end of the trunk path, whose corners are (56, -402) and (68, -398). The
    // fronds and nuts hang from this point, so a change to the trunk must be repeated here.
    constexpr Point crown{62, -400};
    const Shape trunk = path("M-16 0Q-14-230 56-402L68-398Q10-220 16 0Z");
    const Shape frond = path("M0 0Q70-52 150 20L122 4L120 20L98-4L92 14L72-8L64 9L46-8L38 6Z");
    canvas.placed(placement, [&] {
        canvas.fill(trunk, rgb(0x8A5A3A));
        canvas.clipped(trunk, [&] {
            // The rings are slanted lines longer than the trunk is wide, cut to its curve by the
            // clip.
            for (int y = 0; y > crown.y; y -= 22)
                canvas.stroke(line({-30.0, y - 14.0}, {90.0, y + 10.0}), rgb(0x6B4129), 3);
        });
        // The two darker pairs are listed first so that the lighter ones lie over them. The
        // comparison below repeats these angles, so a changed value has to be changed there too.
        for (const double angle : {-62, 48, -22, 12}) {
            const Color green = angle == -62 || angle == 48 ? rgb(0x14604E) : rgb(0x22855A);
            const Shape leaf = frond.scaled(0.85).rotated(angle);
            canvas.fill(leaf.moved(crown), green);
            // Mirroring happens before the move, about the leaf's own base, so both halves of a
            // pair spring from the crown. Four angles give eight fronds.
            canvas.fill(leaf.mirrored().moved(crown), green);
        }
        canvas.fill(circle(crown + Point{-8, 12}, 9) + circle(crown + Point{9, 14}, 9),
                    rgb(0x5A3527));
    });
}

void drawSea(Canvas& canvas)
{
    // Both headlands end at y = 842, two units below seaLevel, and the sea painted after them
    // covers that edge.
    canvas.fill(path("M-10 842Q40 770 96 786Q130 752 176 800Q230 812 280 842Z"), rgb(0x3FA59C));
    canvas.fill(path("M560 842Q620 800 660 806Q720 740 780 790V842Z"), rgb(0x2F9590));
    canvas.fill(rectangle({0, seaLevel, screenWidth, screenHeight - seaLevel}),
                linear({0, seaLevel}, {0, 1070},
                       {{0, rgb(0x2FB0B8)},
                        {0.45, rgb(0x0F7793)},
                        {0.72, rgb(0x0F7793)},
                        {1, rgb(0x39C0BE)}}));
    Random random(2);
    for (int row = 0; row < 7; ++row) {
        const double y = seaLevel + 8 + row * 13;
        // The sun's glitter narrows from 170 to 50 and fades from 0.85 to 0.25 over the seven
        // rows. Two more rows would bring the width down to 10, and a third below zero.
        canvas.fill(capsule(box(420 + random.uniform(-16, 16), y, 170 - row * 20, 4)),
                    rgb(0xFFEFB0).faded(0.85 - row * 0.1));
        // One ripple starts on either side, left of 280 or right of 540, which leaves the middle
        // mostly to the glitter.
        for (const double x : {random.uniform(0, 280), random.uniform(540, screenWidth)})
            canvas.fill(capsule(box(x, y, random.uniform(30, 70), 2.5)), white.faded(0.25));
    }
    drawSailboat(canvas, {262, 908}, 1, orange);
    drawSailboat(canvas, {566, 872}, 0.55, gold);
}

void drawBeach(Canvas& canvas)
{
    // The white shape lies 8 to 18 units above the sand that follows, and the strip left showing
    // is the surf.
    canvas.fill(hills({1012, 1040, 1036, 1058, 1044, 1048, 1016}), white.faded(0.85));
    canvas.fill(hills({1024, 1048, 1054, 1066, 1062, 1056, 1030}),
                vertical(1030, 1150, rgb(0xF9E3AC), rgb(0xEDC67E)));
    // The star is turned while still at the origin; turning it after the move would swing it away
    // from its place.
    const Shape starfish = star({}, 15, 5, 0.4).rotated(20).moved({270, 1112});
    canvas.outlined(starfish, orange, orange, 2.5);
    // Drawn outside the tilted placement below, so the shadow stays level while the parasol leans.
    canvas.fill(ellipse({560, 1128}, 62, 8), navy.faded(0.13));
    canvas.placed({.at = {566, 1128}, .rotation = -12}, [&] {
        const Shape canopy = path("M-62-58Q-50-100 0-100Q50-100 62-58Z");
        canvas.stroke(line({}, {0, -104}), rgb(0x6B4129), 3.5);
        canvas.fill(canopy, red);
        canvas.fill(canopy.scaled(0.62, 1), cream);
        canvas.fill(canopy.scaled(0.22, 1), red);
    });
}

} // namespace

void drawSummer(Canvas& canvas)
{
    drawCloud(canvas, {290, 770}, 150, 1, rgb(0xF4FBEF));
    drawCloud(canvas, {560, 740}, 120, 2, rgb(0xF4FBEF));
    drawBirds(canvas, {440, 660}, 3, cream);
    drawSea(canvas);
    drawBeach(canvas);
    // The palms come last, as the nearest things. With the right one mirrored, both lean inwards,
    // their crowns near (90, 670) and (686, 716).
    drawPalm(canvas, {.at = {22, 1110}, .scale = 1.1});
    drawPalm(canvas, {.at = {748, 1116}, .mirrored = true});
}

} // namespace roamly::bake::backdrops
