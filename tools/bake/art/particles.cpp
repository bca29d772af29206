// The emitters' parameter files and the pictures of their particles.
//
// The seasons' drifting particles start from sparkle.json too and keep its speed and colours. So a
// sparkle is slow and untinted there, and gets its dash from radial acceleration, which they reset.
#include "bake/kit/image.h"
#include "bake/kit/motifs.h"

namespace roamly::bake {
namespace {

using namespace palette;

constexpr Size particleSize{32, 32};

void drawSparkle(Canvas& canvas)
{
    canvas.fill(radial({}, 13, gold.faded(0.6), gold.faded(0)));
    canvas.fill(sparkleShape({}, 16),
                radial({}, 12, {{0.15, white}, {0.5, rgb(0xFFDE6B)}, {1, gold}}));
}

/// Several scraps at once, since coins use the same emitter and must not be tinted.
void drawConfetti(Canvas& canvas)
{
    canvas.fill(rectangle(box(0, 0, 12, 6), 1).rotated(25).moved({-8, -10}), rgb(0xF0564A));
    canvas.fill(star({8, -4}, 7.5), rgb(0xFFCB3D));
    canvas.fill(rectangle(box(0, 0, 10, 5), 1).rotated(-50).moved({-9, 8}), rgb(0x55CFE0));
    canvas.fill(circle({6, 12}, 3), cream);
}

void drawSnowflake(Canvas& canvas)
{
    canvas.fill(radial({}, 16, {{0.5, white}, {1, white.faded(0)}}));
}

void drawPetal(Canvas& canvas)
{
    canvas.fill(path("M0 14C-13 4-11-10-4-14L0-10L4-14C11-10 13 4 0 14Z"),
                vertical(-12, 14, rgb(0xFFEEF2), rgb(0xF592B2)));
}

void drawMote(Canvas& canvas)
{
    // Golden and faint, or a sky full of them passes for snow.
    const Color light = rgb(0xFFD95E);
    canvas.fill(radial({}, 16, light.faded(0.4), light.faded(0)));
    canvas.fill(sparkleShape({}, 15), light.faded(0.8));
}

void drawLeaf(Canvas& canvas)
{
    const Shape half = path("M0-15L4-8L7-9L6-2L11-6L12-3L15-3L12 3L14 5L6 9L0 8Z");
    canvas.outlined(half + half.mirrored(), vertical(-14, 10, rgb(0xFFCF4A), rgb(0xE2572B)),
                    rgb(0xA8401F), 0.5);
    canvas.stroke(path("M0 15V-8M0 7L9 0M0 7L-9 0"), rgb(0x96381C), 1);
}

} // namespace

void bakeParticles(Jobs& jobs)
{
    jobs.addCopy("gfx/misc/emitterParams.json", jobs.content("particles/sparkle.json"));
    jobs.addCopy("gfx/misc/emitterParams2.json", jobs.content("particles/burst.json"));
    jobs.addCopy("gfx/misc/emitterParams3.json", jobs.content("particles/confetti.json"));

    addImage(jobs, "gfx/misc/sparkle.png", particleSize, drawSparkle);
    addImage(jobs, "gfx/misc/confetti.png", particleSize, drawConfetti);
    addImage(jobs, "gfx/misc/bgDots1.png", particleSize, drawMote);
    addImage(jobs, "gfx/misc/bgDots2.png", particleSize, drawSnowflake);
    addImage(jobs, "gfx/misc/bgDots3.png", particleSize, drawPetal);
    addImage(jobs, "gfx/misc/bgDots4.png", particleSize, drawMote);
    addImage(jobs, "gfx/misc/bgDots5.png", particleSize, drawLeaf);
}

} // namespace roamly::bake
