/*
 * Paints the backdrop of a scene and the optional layers that hang in its air. drawSky runs first
 * and lays a gradient, the chosen pattern, perhaps stars, and the sun; the functions in skyLayers
 * are then called by name from a scene's statements. They share the Easel, whose light gives most
 * of the colours and whose random source scatters the shapes. Heights grow upwards here, from 0 at
 * the picture's lower edge.
 */
#include "bake/art/postcards/layers.h"
#include "bake/kit/motifs.h"

#include <cmath>

namespace roamly::bake::postcards {
namespace {

constexpr double horizonHeight = 85;
/// A zenith with less red and green than this is dark enough for stars.
constexpr double starryBelow = 0.2;

// Runs from the horizon's colour at share 0 through the middle sky at 0.45 to the zenith at 1, so
// 0.725 lies halfway between the last two. The stops match those of the gradient in drawSky.
Color skyAt(const Light& light, double share)
{
    return share < 0.45 ? mix(light.horizon, light.middleSky, share / 0.45)
                        : mix(light.middleSky, light.zenith, (share - 0.45) / 0.55);
}

void drawGlow(Easel& easel, double radius)
{
    // The smaller disc lies on the larger one, so the glow is stronger near the sun. A radius of
    // 26 gives discs of 49.4 and 36.4.
    for (const double reach : {1.9, 1.4})
        easel.canvas.fill(circle(easel.sun, radius * reach), easel.light.sun.faded(0.14));
}

void drawRings(Easel& easel, double radius)
{
    // The discs reach 20, 52, 96, 152, 220 and 300 beyond the sun, each gap 12 wider than the one
    // before. Being translucent, they add up towards the middle.
    for (int ring = 6; ring > 0; --ring)
        easel.canvas.fill(circle(easel.sun, radius + ring * (14 + ring * 6.0)),
                          easel.light.horizon.faded(0.13));
}

void drawRays(Easel& easel, double radius)
{
    const Color ray = easel.light.sun;
    // The colour has faded almost away at 560, well before the rays end at 700, so their tips
    // don't show as an edge.
    easel.canvas.fill(sunburstShape(easel.sun, 700, easel.random.between(12, 22)),
                      radial(easel.sun, 560, ray.faded(0.26), ray.faded(0.03)));
    drawGlow(easel, radius);
}

/// The sky as a screen printer would ink it, in a few flat, waving bands.
void drawBands(Easel& easel, double /*radius*/)
{
    constexpr int bands = 7;
    const double sway = easel.between(2, 9);
    // Goes from the top band down, so that each band covers the lower edge of the one above. Bands
    // are 40 apart but reach 60 down, and the edges sway by 9 at most, which leaves no gap between
    // neighbours. Band 6 starts at 365 and band 0 at 125, filling down to the ground.
    for (int band = bands - 1; band >= 0; --band) {
        const double top = horizonHeight + 40.0 * (band + 1);
        const double bottom = band == 0 ? 0 : top - 60;
        std::vector<Point> edge;
        for (int x = -100; x <= 700; x += 160)
            edge.push_back({1.0 * x, top + easel.between(-sway, sway)});
        easel.canvas.fill(spline(edge).lineTo({700, bottom}).lineTo({-100, bottom}).close(),
                          skyAt(easel.light, band / (bands - 1.0)));
    }
}

// The words that a scene's heading may use for its sky; Statement::choose complains about others.
const std::map<std::string, void (*)(Easel&, double)> patterns = {
    {"glow", drawGlow}, {"rings", drawRings}, {"rays", drawRays}, {"bands", drawBands}};

void drawStars(Easel& easel)
{
    for (int i = 0; i < 70; ++i) {
        const Point at = easel.somewhere(170, sceneSize.height);
        // Stars fade out towards the horizon: at height 170 the share is 20 / 190, about 0.1, and
        // at 340 it is 1.
        const Color color = easel.light.sun.faded((at.y - 150) / 190);
        easel.canvas.fill(i % 10 == 0 ? sparkleShape(at, 4.5) : circle(at, 0.9), color);
    }
}

void drawClouds(Easel& easel, Statement& /*statement*/, const std::string& /*paint*/)
{
    const Color top = mix(easel.light.tint, easel.light.sun, 0.5);
    const Color belly = mix(top, easel.light.middleSky, 0.5);
    for (double x = easel.between(10, 110); x < sceneSize.width; x += easel.between(170, 260)) {
        const Point base = {x, easel.between(180, 285)};
        const double width = easel.between(80, 150);
        // The negative factor turns the cloud over, because y points upwards here, and also
        // flattens it to 85%. The gradient below therefore starts with the belly at the base.
        const Shape cloud = cloudShape({}, width, easel.random.between(0, 99)).scaled(1, -0.85);
        easel.canvas.fill(cloud.moved(base), vertical(base.y, base.y + width / 4, belly, top));
    }
}

void drawStreaks(Easel& easel, Statement& /*statement*/, const std::string& /*paint*/)
{
    const Color color = mix(easel.light.horizon, easel.light.sun, 0.4).faded(0.5);
    // Steps of 26 to 44 give between four and six rows.
    for (double y = 165; y < 320; y += easel.between(26, 44)) {
        const double x = easel.between(0, sceneSize.width);
        const double width = easel.between(110, 220);
        // The two capsules overlap by 0.5. Joined into one shape, they are filled once, so the
        // translucent colour isn't laid twice along the seam.
        easel.canvas.fill(capsule(box(x, y, width, 8)) +
                              capsule(box(x + easel.between(-50, 50), y + 7.5, width * 0.55, 8)),
                          color);
    }
}

/// Towering clouds along the horizon.
void drawCloudBank(Easel& easel, Statement& /*statement*/, const std::string& /*paint*/)
{
    const double phase = easel.between(0, 6);
    Shape bank;
    // Each column stacks circles from a wavy crest, between 85 and 195, down to just above 20.
    // They are 30 apart with radii of at least 22, so a column stays closed even when its circles
    // are shifted by 8 either way.
    for (double x = -20; x < sceneSize.width + 20; x += 30) {
        const double top = 140 + 55 * std::sin(x / 75 + phase);
        for (double y = top; y > 20; y -= 30)
            bank += circle({x + easel.between(-8, 8), y}, easel.between(22, 34));
    }
    const Color color = mix(easel.light.tint, easel.light.sun, 0.6);
    easel.canvas.fill(bank, vertical(90, 220, mix(easel.light.horizon, easel.light.middleSky, 0.3),
                                     color.faded(0.92)));
}

void drawBirds(Easel& easel, Statement& statement, const std::string& paint)
{
    const Point flock = statement.point();
    for (int i = 0; i < 4; ++i) {
        // The four birds stand at -36, -12, 12 and 36 from the given point, which keeps the flock
        // centred on it.
        const Point at = flock + Point{i * 24.0 - 36, easel.between(-18, 18)};
        const double scale = easel.between(0.5, 0.9);
        drawProp(easel, easel.library.prop("bird"),
                 Transform::translation(at) * Transform::rotation(easel.between(-18, 18)) *
                     Transform::scaling(scale, scale),
                 paint);
    }
}

void drawAurora(Easel& easel, Statement& /*statement*/, const std::string& paint)
{
    const Color color = easel.pick(paint);
    const double phase = easel.between(0, 6);
    // Builds the curtain from strips 3 wide. Two sines move the foot smoothly between 159 and 251,
    // while the random height of each strip makes the ragged upper edge.
    for (double x = 0; x < sceneSize.width; x += 3) {
        const double foot = 205 + 34 * std::sin(x / 85 + phase) + 12 * std::sin(x / 31 + 2 * phase);
        const double height = easel.between(70, 110);
        easel.canvas.fill(rectangle({x, foot, 3, height}),
                          vertical(foot, foot + height, color.faded(0.7), color.faded(0)));
    }
}

void drawSnowfall(Easel& easel, Statement& /*statement*/, const std::string& paint)
{
    for (int i = 0; i < 110; ++i) {
        const Point at = easel.somewhere(0, sceneSize.height);
        const Shape flake = circle(at, easel.between(0.8, 2.2));
        // Picked anew for each flake, where drawAurora settles on one colour for all its strips.
        easel.canvas.fill(flake, easel.pick(paint).faded(0.85));
    }
}

// Reads the centre and then the radius. Of the 24 sparks every second one is shorter: with radius
// 50 they reach 50 and 36 by turns, and the longer trails run from 15 to 42.5, short of the dot at
// the tip.
void drawFirework(Easel& easel, Statement& statement, const std::string& paint)
{
    const Point centre = statement.point();
    const double radius = statement.number();
    const Color color = lighter(easel.pick(paint), 0.3);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const double reach = degrees % 30 == 0 ? radius : radius * 0.72;
        easel.canvas.stroke(
            line(centre + polar(reach * 0.3, degrees), centre + polar(reach * 0.85, degrees)),
            color, 1.5);
        easel.canvas.fill(circle(centre + polar(reach, degrees), 1.7), easel.light.sun);
    }
}

void drawRainbow(Easel& easel, Statement& statement, const std::string& /*paint*/)
{
    const Point centre = statement.point();
    double radius = statement.number();
    // Goes from the outermost stripe inwards. The step equals the stroke's width, so the stripes
    // touch without overlapping: a radius of 100 gives 100, 94, 88, 82 and 76.
    for (const char* paint : {"red", "gold", "lime", "lagoon", "lilac"}) {
        easel.canvas.stroke(arc(centre, radius, 0, 180), easel.pick(paint).faded(0.5), 6);
        radius -= 6;
    }
}

void drawMist(Easel& easel, Statement& statement, const std::string& /*paint*/)
{
    const double y = statement.number();
    const Color mist = lighter(easel.light.horizon, 0.4);
    easel.canvas.fill(rectangle({0, y - 30, sceneSize.width, 60}),
                      linear({0, y - 30}, {0, y + 30},
                             {{0, mist.faded(0)}, {0.45, mist.faded(0.8)}, {1, mist.faded(0)}}));
}

} // namespace

// The order matters: the pattern lies on the gradient, and the sun comes last to cover the discs,
// rays or bands that pass behind it.
void drawSky(Easel& easel, Statement& pattern, double sunRadius)
{
    const Light& light = easel.light;
    easel.canvas.fill(linear({0, horizonHeight}, {0, sceneSize.height},
                             {{0, light.horizon}, {0.45, light.middleSky}, {1, light.zenith}}));
    pattern.choose(patterns)(easel, sunRadius);
    // Blue isn't tested, so a deep blue zenith still counts as dark. The scene's light has already
    // been varied, so a zenith close to the limit may fall on either side of it.
    if (light.dark && light.zenith.green < starryBelow && light.zenith.red < starryBelow)
        drawStars(easel);
    easel.canvas.fill(circle(easel.sun, sunRadius), light.sun);
}

// A layer's second value is the paint it gets when the statement names none. The table is built on
// the first call and lives until the program ends, so pointers to its layers stay valid.
const Layers& skyLayers()
{
    static const Layers layers = {
        {"clouds", {drawClouds}},
        {"streaks", {drawStreaks}},
        {"cloudBank", {drawCloudBank}},
        {"birds", {drawBirds, "navy"}},
        {"aurora", {drawAurora, "lagoon"}},
        {"snowfall", {drawSnowfall}},
        {"firework", {drawFirework, "gold"}},
        {"rainbow", {drawRainbow}},
        {"mist", {drawMist}},
    };
    return layers;
}

} // namespace roamly::bake::postcards
