/*
 * Props are painted here piece by piece, in colours that suit the scene's light and distance.
 * `pick` chooses a paint's plain colour, `lit`, `shaded` or `glowing` then adapts it, and drawProp
 * goes down through nested props until it reaches figures. All random choices come from the
 * easel's one generator, so the order of drawing decides which colours and lit windows appear.
 */
#include "bake/art/postcards/easel.h"

namespace roamly::bake::postcards {
namespace {

constexpr Color shadeTint = rgb(0xB4ACC8);
constexpr Color lampLight = rgb(0xFFF3C8);
constexpr Color litWindow = rgb(0xFFD772);
constexpr Color darkWindow = rgb(0x34486B);
constexpr double shareOfLitWindows = 0.78;

Color multiplied(Color color, Color by)
{
    return {color.red * by.red, color.green * by.green, color.blue * by.blue, color.alpha};
}

Color hazed(Color color, const Light& light, Depth depth)
{
    // The air takes on the colour's alpha, so haze doesn't make glass or shadows more solid.
    const Color air = mix(light.middleSky, light.zenith, 0.3).faded(color.alpha);
    switch (depth) {
    case Depth::far:
        return mix(color, air, 0.6);
    case Depth::middle:
        return mix(color, air, 0.28);
    case Depth::silhouette:
        return mix(color, darker(light.band, 0.35).faded(color.alpha), 0.82);
    case Depth::near:
        break;
    }
    return color;
}

Color flatColor(Easel& easel, const std::string& paint, Color color)
{
    // The random number is only drawn for glass in a dark scene, so daylight scenes use up fewer
    // of them. A window that is switched on drops the colour it was given.
    const bool switchedOn =
        paint == "glass" && easel.light.dark && easel.random.uniform() < shareOfLitWindows;
    if (switchedOn)
        return easel.glowing(litWindow);
    return paint == "lamp" ? easel.glowing(color) : easel.lit(color);
}

void drawFigure(Easel& easel, const PropPiece& piece, const Transform& place, Color color)
{
    const Figure& figure = piece.figure;
    // Turning a solid about its own axis moves nothing but the light.
    const bool mirrored = place.xx * place.yy < place.xy * place.yx;
    const bool solid = !figure.litSide.steps().empty();
    // The lit side is built for light from the left. A figure that isn't mirrored therefore needs
    // turning when the sun is on the right, and a mirrored one when it is on the left. The turn is
    // about the anchor: with the anchor at x 10, a point at 6 goes to 14.
    const Transform towardsSun = solid && mirrored == easel.sunIsLeft()
                                     ? Transform{.xx = -1, .dx = 2 * figure.anchor.x}
                                     : Transform{};
    Canvas& canvas = easel.canvas;
    canvas.transformed(place * towardsSun, [&] {
        if (figure.lineWidth > 0) {
            canvas.stroke(figure.outline, flatColor(easel, piece.paint, color), figure.lineWidth);
        } else if (solid) {
            // The whole outline is filled in shade first, and the lit part is laid over it.
            canvas.fill(figure.outline, easel.shaded(color));
            canvas.fill(figure.litSide, flatColor(easel, piece.paint, color));
        } else {
            canvas.fill(figure.outline, flatColor(easel, piece.paint, color));
        }
    });
}

} // namespace

Color Easel::pick(const std::string& paint)
{
    // Glass and lamps have fixed colours and are not looked up in the library.
    if (paint == "glass")
        return darkWindow;
    return paint == "lamp" ? lampLight : random.pick(library.paint(paint));
}

Color Easel::lit(Color color) const
{
    // At night, near things are tinted partly by lamplight, or the foreground would sink into the
    // dark.
    const bool floodlit = light.dark && depth == Depth::near;
    const Color tint = floodlit ? mix(light.tint, lampLight, 0.45) : light.tint;
    return hazed(multiplied(color, tint), light, depth);
}

Color Easel::shaded(Color color) const
{
    return lit(multiplied(color, shadeTint));
}

Color Easel::glowing(Color color) const
{
    // Lights keep their full colour in a silhouette, where the haze would otherwise swallow them.
    return depth == Depth::silhouette ? color : hazed(color, light, depth);
}

Point Easel::somewhere(double low, double high)
{
    return {between(0, sceneSize.width), between(low, high)};
}

void drawProp(Easel& easel, const Prop& prop, const Transform& place, const std::string& paint)
{
    // Picked once, so that all the figures that inherit the paint match. Other paints are picked
    // anew for each copy, and a nested prop is handed the paint's name and picks a shade for
    // itself.
    const Color own = easel.pick(paint.empty() ? prop.paint : paint);
    for (const PropPiece& piece : prop.pieces) {
        // Distant buildings are plain, so that the eye stays on the landmark.
        if (easel.depth == Depth::far && (piece.paint == "glass" || piece.paint == "lamp"))
            continue;
        const bool inherits = piece.paint == "paint";
        for (const Transform& copy : piece.places) {
            if (piece.prop.empty())
                drawFigure(easel, piece, place * copy, inherits ? own : easel.pick(piece.paint));
            else
                drawProp(easel, easel.library.prop(piece.prop), place * copy,
                         inherits ? paint : piece.paint);
        }
    }
}

} // namespace roamly::bake::postcards
