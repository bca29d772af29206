// The aeroplane window around the mini crossword, and the view from it at four times of day.
#include "bake/kit/image.h"
#include "bake/kit/motifs.h"
#include "platform/random.h"

namespace roamly::bake {
namespace {

// Smaller than the window but larger than its opening of 384 by 350, so 7 units at each side and
// 9.5 at top and bottom lie behind the frame.
constexpr Size viewSize{398, 369};
constexpr Size windowSize{464, 386};

struct View {
    const char* name;
    Color zenith;
    Color horizon;
    Color cloud;
    /// The sun or the moon.
    Color light;
    // An offset from the middle of the view; a negative y is above it.
    Point lightAt;
    // Also sets how far down the sky the stars reach: 2.5 units for each star.
    int stars;
    /// Mountain tops that stand out of the clouds, in the clear light of the first half of the day.
    bool hasPeaks = false;
    /// Another airliner far off, with its trail.
    bool hasTraffic = false;
};

// The names become part of the file names. The 12 stars of the evening stay between -185 and -155,
// while the 90 of the night reach down to 40.
constexpr View views[] = {
    {"Morning", rgb(0x6FA8DC), rgb(0xFBD3A8), rgb(0xFBD9CC), rgb(0xFFEFB5), {-105, 48}, 0, true},
    {"Day", rgb(0x2F82CF), rgb(0xA9DBF5), rgb(0xDDEEFB), rgb(0xFFF3B0), {115, -110}, 0, true, true},
    {"Evening", rgb(0x5A4596), rgb(0xF59A5A), rgb(0xE8909A), rgb(0xFFD36B), {100, 56}, 12},
    {"Night", rgb(0x18265A), rgb(0x4560A5), rgb(0x6F84BD), rgb(0xF5F0D5), {115, -105}, 90},
};

// Takes the generator on from where the stars left it, so a changed number of stars also changes
// the clouds. Morning and Day have no stars and therefore share the same cloud shapes.
void drawCloudBanks(Canvas& canvas, const View& view, platform::Random& random)
{
    constexpr int banks = 4;
    const Rect area = canvas.bounds();
    for (int bank = 0; bank < banks; ++bank) {
        // The tops lie at 68, 93, 128 and 173, with gaps that widen towards the viewer as the
        // puffs grow from 13 to 37. Later banks are nearer and cover the earlier ones.
        const double top = 68 + bank * bank * 5 + bank * 20;
        const double puff = 13 + bank * 8;
        Shape clouds = rectangle({area.left, top, area.width, area.height});
        // Steps of up to 1.6 puffs can leave gaps between the circles; the rectangle beneath keeps
        // the bank closed there. Running one puff past the right edge keeps the bank bumpy up to
        // that edge.
        for (double x = area.left; x < area.right() + puff; x += puff * random.uniform(1, 1.6))
            clouds += circle({x, top + 4}, puff * random.uniform(0.7, 1.25));
        // The share of the cloud colour rises from 0.55 to 1, so the far banks take on more of the
        // horizon's haze.
        const Color lit = mix(view.horizon, view.cloud, 0.55 + 0.15 * bank);
        canvas.fill(clouds,
                    vertical(top - puff, top + 40, lighter(lit, 0.12), mix(lit, view.zenith, 0.4)));
    }
}

// The feet stand at 80, below the first bank's top at 68, so the banks must be drawn afterwards to
// hide them.
void drawPeaks(Canvas& canvas, const View& view)
{
    const Color rock = mix(palette::slate, view.horizon, 0.45);
    const Color snow = mix(palette::white, view.horizon, 0.25);
    canvas.fill(path("M-150 80L-80 18L-52 38L-28 22L30 80z"), rock);
    canvas.fill(path("M-80 18L-62 34L-70 38L-80 32L-90 40L-98 34z"), snow);
    canvas.fill(path("M-28 22L-14 34L-24 36L-34 30z"), snow);
    // Mixed with the horizon a second time, which makes this peak look further away.
    canvas.fill(path("M112 80L160 48L204 74V80z"), mix(rock, view.horizon, 0.4));
}

void drawTraffic(Canvas& canvas, const View& view)
{
    // The trail climbs 28 over 112, which is a slope of 14 degrees. The airliner has the same
    // rotation and lies on the trail's extension, so the three must change together.
    canvas.stroke(path("M-190 -118L-78 -146"), palette::white.faded(0.7), 3);
    canvas.placed({.at = {-66, -149}, .rotation = -14},
                  [&] { drawAirliner(canvas, {}, 30, mix(palette::red, view.zenith, 0.3)); });
}

void drawWing(Canvas& canvas, const View& view)
{
    // Tints each part of the wing with the zenith's colour, so that one set of paints suits both
    // day and night.
    const auto inThisLight = [&](Color color) { return mix(color, view.zenith, 0.28); };
    canvas.fill(path("M-200 128L34 84L62 87L-96 185H-200z"), inThisLight(palette::white));
    canvas.fill(path("M-200 128L34 84L40 85L-200 141z"), inThisLight(rgb(0xB9C6D3)));
    canvas.stroke(path("M-128 185L46 89M-70 152L-44 153M-14 122L6 122"),
                  inThisLight(palette::slate), 1);
    canvas.fill(path("M34 84L62 48H72L62 87z"), inThisLight(palette::red));
}

// Paints from far to near: sky, stars, light, traffic, loose clouds, peaks, cloud banks and last
// the wing. Each layer relies on covering what came before it.
void drawView(Canvas& canvas, const View& view)
{
    // The fixed seed gives the same stars and clouds at every bake.
    platform::Random random(5);
    // The horizon's colour is reached at 75, just behind the top of the first cloud bank.
    canvas.fill(vertical(canvas.bounds().top, 75, view.zenith, view.horizon));
    for (int i = 0; i < view.stars; ++i) {
        const Point at{random.uniform(-200, 200), random.uniform(-185, -185 + 2.5 * view.stars)};
        canvas.fill(circle(at, random.uniform(0.5, 1.5)), palette::white.faded(0.8));
    }
    canvas.fill(radial(view.lightAt, 130, view.light.faded(0.5), view.light.faded(0)));
    canvas.fill(circle(view.lightAt, 28), view.light);
    if (view.hasTraffic)
        drawTraffic(canvas, view);
    // Solid, so that no star shines through them.
    drawCloud(canvas, {-110, -70}, 110, 1, mix(view.zenith, view.cloud, 0.55));
    drawCloud(canvas, {70, -15}, 80, 2, mix(view.horizon, view.cloud, 0.45));
    if (view.hasPeaks)
        drawPeaks(canvas, view);
    drawCloudBanks(canvas, view, random);
    drawWing(canvas, view);
}

// The frame hides the square corners of the view, and its opening clears the largest crossword.
void drawWindow(Canvas& canvas)
{
    const Rect outside = inset(canvas.bounds(), 1);
    const Rect recess = box(0, 0, 420, 368);
    const Shape opening = rectangle(box(0, 0, 384, 350), 48);
    canvas.outlined(rectangle(outside, 52), vertical(outside, palette::cream, palette::sand),
                    palette::navy.faded(0.5), 1);
    canvas.fill(rectangle(recess, 54), vertical(recess, rgb(0xBDB49C), palette::white));
    // The rivets stand midway between the recess's edge at 210 and the frame's edge at 231.
    for (const double x : {-220.5, 220.5}) {
        for (const double y : {-110, -55, 0, 55, 110})
            canvas.outlined(circle({x, y}, 2.5), palette::gold, darker(palette::gold, 0.35), 0.8);
    }
    // Makes the opening transparent. This must come before the shadow and the navy edge, as it
    // would otherwise erase the parts of them that lie inside.
    canvas.erase(opening);
    canvas.clipped(opening, [&] {
        // The stroke reaches 6 to either side of its line. Moved down by 3 and clipped, it shows 9
        // deep at the top and 3 at the bottom, like a shadow cast from above.
        canvas.stroke(opening.moved({0, 3}), palette::navy.faded(0.2), 12);
    });
    canvas.stroke(opening, palette::navy, 3);
    canvas.outlined(capsule(box(0, -178, 64, 9)), palette::cream, palette::navy, 1.5);
}

} // namespace

void bakeWindowViews(Jobs& jobs)
{
    // The view fills its whole picture, so JPEG will do; the window needs PNG for its transparent
    // opening.
    for (const View& view : views)
        addImage(jobs, std::string("gfx/misc/windowView") + view.name + ".jpg", viewSize,
                 [view](Canvas& canvas) { drawView(canvas, view); });
    addImage(jobs, "gfx/misc/airplaneWindow.png", windowSize, drawWindow);
}

} // namespace roamly::bake
