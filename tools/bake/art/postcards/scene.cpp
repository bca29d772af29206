/*
 * Turns a content entry into a finished picture and lays such pictures on other canvases. The
 * heading gives the light, the sky's pattern and the sun; the lines below it give the layers,
 * painted in the order written, so that later ones cover earlier ones. One Easel carries the
 * canvas, the light, the sun and the current depth through the drawing calls.
 */
#include "bake/art/postcards/scene.h"

#include "bake/art/postcards/layers.h"

#include <cairo.h>

namespace roamly::bake::postcards {
namespace {

constexpr double pixelsPerUnit = 2;
constexpr double usualSunRadius = 26;
/// How far each channel of a sky may stray, so that no two cities share quite the same one.
constexpr double skyVariation = 0.035;

// Reads the bytes as digits in base 131, wrapping at 64 bits: "Ab" gives 65 * 131 + 98 = 8613. A
// name has the same seed in each run.
std::uint64_t seedOf(const std::string& name)
{
    std::uint64_t seed = 0;
    for (const unsigned char letter : name)
        seed = seed * 131 + letter;
    return seed;
}

Light varied(Light light, platform::Random& random)
{
    // The pointers lead into the by-value copy, so the caller's light stays as it was.
    for (Color* color : {&light.zenith, &light.middleSky, &light.band}) {
        for (double* channel : {&color->red, &color->green, &color->blue})
            *channel += random.uniform(-skyVariation, skyVariation);
    }
    return light;
}

// "far hills" gives Depth::far and leaves "hills" to be read. Without a depth word nothing is
// taken, and the layer is near.
Depth readDepth(Statement& statement)
{
    if (statement.accept("far"))
        return Depth::far;
    if (statement.accept("mid"))
        return Depth::middle;
    return statement.accept("dark") ? Depth::silhouette : Depth::near;
}

// The first table that holds the name wins; null tells drawLayer to look for a prop instead.
const Layer* findLayer(const std::string& name)
{
    for (const Layers* layers : {&skyLayers(), &rangeLayers(), &groundLayers(), &crowdLayers()}) {
        if (const auto found = layers->find(name); found != layers->end())
            return &found->second;
    }
    return nullptr;
}

void drawLayer(Easel& easel, Statement& statement)
{
    easel.depth = readDepth(statement);
    const auto [name, paint] = nameAndPaint(statement.word());
    if (const Layer* layer = findLayer(name))
        layer->draw(easel, statement, paint.empty() ? layer->paint : paint);
    else
        drawProp(easel, easel.library.prop(name), readPlace(statement), paint);
    statement.finish();
}

} // namespace

Scene paintScene(const ContentSection& entry, const Library& library)
{
    platform::Random random(seedOf(entry.name()));
    Scene scene{Canvas(sceneSize, pixelsPerUnit), varied(library.light(entry.heading[1]), random)};
    Statement pattern(entry.heading[2], entry.heading);
    Statement sun(entry.heading[3], entry.heading);
    // Takes the sun's two coordinates, which must happen before numberOr below looks for a radius
    // after them.
    Easel easel{scene.picture, library, scene.light, sun.point(), random};

    // Moves the origin to the bottom left corner and turns y upwards, so layers give heights above
    // the lower edge.
    const Transform fromBottomLeft = {
        .yy = -1, .dx = -sceneSize.width / 2, .dy = sceneSize.height / 2};
    scene.picture.transformed(fromBottomLeft, [&] {
        drawSky(easel, pattern, sun.numberOr(usualSunRadius));
        for (const ContentLine& line : entry.lines) {
            for (Statement& statement : Statement::split(line.text, line))
                drawLayer(easel, statement);
        }
    });
    return scene;
}

void drawScene(Canvas& canvas, const Scene& scene, Point topLeft, double width)
{
    const double scale = width / cairo_image_surface_get_width(scene.picture.surface());
    canvas.placed({.at = topLeft, .scale = scale}, [&] {
        cairo_set_source_surface(canvas.cairo(), scene.picture.surface(), 0, 0);
        cairo_paint(canvas.cairo());
    });
}

} // namespace roamly::bake::postcards
