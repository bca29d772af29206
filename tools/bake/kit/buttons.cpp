/*
 * Paints a button in layers and bakes it in two states. drawButton lays down the shadow, the foot,
 * the face and then the caption, and tells the states apart by the height and the shade of the
 * face. Both addButton overloads end in the one that takes a drawing, which registers one image
 * for each state.
 */
#include "bake/kit/buttons.h"

#include <algorithm>

namespace roamly::bake {
namespace {

using namespace palette;

void drawCaption(Canvas& canvas, const Rect& face, const ButtonStyle& style, Color ink)
{
    const Point centre = face.centre();
    if (style.label.empty())
        return drawIcon(canvas, style.icon, centre, std::min(face.width, face.height) * 0.56, ink);

    const bool isOneLine = style.label.find('\n') == std::string::npos;
    // A face 100 high gets letters of 52 for one line, or 35 for several, so that two lines take
    // up 70.
    const double size =
        style.labelSize > 0 ? style.labelSize : face.height * (isOneLine ? 0.52 : 0.35);
    const double iconRoom = style.icon == Icon::none ? 0 : size * 1.25;
    const double margin = std::min(face.height * 0.3, face.width * 0.1);
    // The words move right by half the icon's room, which centres icon and words as a group.
    const Rect words = drawText(canvas, style.label, centre + Point{iconRoom / 2, 0},
                                {.size = size,
                                 .color = ink,
                                 .tracking = 0.02,
                                 .maxWidth = face.width - 2 * margin - iconRoom,
                                 .lineHeight = 1});
    // Placed from the edge of the words as drawn, since maxWidth may affect their extent. The icon
    // spans 0.33 to 1.23 sizes left of them, just within the 1.25 set aside.
    drawIcon(canvas, style.icon, {words.left - size * 0.78, centre.y}, size * 0.9, ink);
}

} // namespace

Rect drawButton(Canvas& canvas, const Rect& area, const ButtonStyle& style, bool down)
{
    const double side = std::min(area.width, area.height);
    // A side of 100 gives a lip of 6; a side of 20 would give 1.2 and is raised to 2.
    const double lip = std::clamp(side * 0.06, 2.0, 6.0);
    const Rect base = inset(area, lip, lip * 1.5);
    const auto lowered = [&](double by) {
        return Rect{base.left, base.top + by, base.width, base.height};
    };
    const double radius = side * style.roundness;
    const Color color = down ? darker(style.color, 0.16) : style.color;

    const Shape foot = rectangle(lowered(lip * 0.4), radius);
    canvas.shadow(foot, {.blur = lip, .offset = {0, lip * 0.3}});
    // Takes the style's own colour, so the foot looks the same in both states while the face
    // darkens.
    canvas.fill(foot, darker(style.color, 0.4));

    // With a lip of 6 the foot sits 2.4 below the base. The face rests 3.6 above the base and
    // shows 6 of the foot; pressed, it sits 1.2 below and shows 1.2.
    const Rect face = lowered(down ? lip * 0.2 : -lip * 0.6);
    canvas.fill(rectangle(face, radius), vertical(face, lighter(color, 0.16), color));
    canvas.stroke(rectangle(inset(face, lip * 0.8), radius - lip * 0.8),
                  vertical(face, white.faded(0.5), white.faded(0.14)), lip * 0.28);

    // White ink first gets a darker copy slightly lower, which sets it off from the face. It has
    // to come before the real caption to lie under it.
    if (style.ink == white)
        canvas.placed({.at = {0, lip * 0.35}},
                      [&] { drawCaption(canvas, face, style, darker(color, 0.35)); });
    drawCaption(canvas, face, style, style.ink);
    return face;
}

void addButton(Jobs& jobs, const std::string& name, Size size, const ButtonStyle& style)
{
    // The lambda holds its own copy of the style, so it does not depend on the caller's object.
    addButton(jobs, name, size, [style](Canvas& canvas, bool down) {
        drawButton(canvas, canvas.bounds(), style, down);
    });
}

void addButton(Jobs& jobs, const std::string& name, Size size,
               const std::function<void(Canvas&, bool down)>& draw)
{
    addImage(jobs, name, size, [draw](Canvas& canvas) { draw(canvas, false); });
    addImage(jobs, withSuffix(name, "Down"), size, [draw](Canvas& canvas) { draw(canvas, true); });
}

} // namespace roamly::bake
