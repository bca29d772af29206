// The pictures of the Photo Finder puzzles: a painted setting with the answers standing in it.
#include "bake/art/photoScenes/arrangement.h"
#include "bake/kit/emoji.h"
#include "bake/kit/image.h"
#include "bake/kit/palette.h"

namespace roamly::bake {
namespace {

constexpr Shadow liftShadow{.blur = 2.5, .offset = {0, 1}, .color = palette::navy.faded(0.45)};

/// What ties a thing to its setting: a shadow on the ground, a ring on the water or a peg.
void drawSupport(Canvas& canvas, const PlacedThing& placed, const Rect& ink)
{
    const Point foot{ink.centre().x, ink.bottom() - 2};
    const double reach = ink.width * 0.46;
    switch (placed.thing.place) {
    case Place::distant:
    case Place::ground:
    case Place::small:
        canvas.shadow(ellipse(foot, reach, reach * 0.16),
                      {.blur = 3, .offset = {}, .color = palette::navy.faded(0.33)});
        break;
    case Place::floating:
        canvas.outlined(ellipse(foot, reach * 1.2, 5), palette::navy.faded(0.15),
                        palette::white.faded(0.45), 1.5);
        break;
    case Place::hanging:
        canvas.fill(circle({foot.x, ink.top}, 2.5), palette::slate);
        break;
    case Place::flying:
    case Place::swimming:
        break;
    }
}

void drawThing(Canvas& canvas, const PlacedThing& placed)
{
    const Thing& thing = placed.thing;
    // A pictogram that is lower than its square would hover above whatever it stands on.
    Rect ink = emojiBounds(thing.pictogram, placed.centre, thing.size);
    const double drop = thing.place == Place::hanging ? 0 : placed.foot().y - ink.bottom();
    ink.top += drop;
    drawSupport(canvas, placed, ink);
    canvas.clipped(rectangle(inset(ink, -6)), [&] {
        canvas.shadowed(liftShadow, [&] {
            drawEmoji(canvas, thing.pictogram, placed.centre + Point{0, drop}, thing.size);
        });
    });
}

/// A warm middle and dim corners, which draw the eye in to the things.
void drawLight(Canvas& canvas)
{
    const Point middle = Point{photoSize.width, photoSize.height} * 0.5;
    canvas.fill(radial(middle, 240, rgb(0xFFF3D0).faded(0.16), rgb(0xFFF3D0).faded(0)));
    canvas.shadow(
        rectangle(inset(canvas.bounds(), -60)).minus(rectangle(inset(canvas.bounds(), -6), 90)),
        {.blur = 46, .offset = {}, .color = palette::navy.faded(0.17)});
}

void drawScene(Canvas& canvas, const Scene& scene)
{
    platform::Random random(scene.seed);
    canvas.moveOriginToTopLeft();
    canvas.placed({.at = {scene.mirrored ? photoSize.width : 0, 0}, .mirrored = scene.mirrored},
                  [&] {
                      for (const Scenery& piece : scene.setting.scenery)
                          piece.painter(canvas, piece, random);
                  });
    drawLight(canvas);
    // The things themselves are never mirrored: some carry letters or figures.
    for (PlacedThing placed : arrange(scene, random)) {
        if (scene.mirrored)
            placed.centre.x = photoSize.width - placed.centre.x;
        drawThing(canvas, placed);
    }
}

} // namespace

void bakePhotoScenes(Jobs& jobs)
{
    for (const Scene& scene : loadScenes(jobs))
        addImage(jobs, "gfx/misc/" + scene.imageName + ".jpg", photoSize,
                 [scene](Canvas& canvas) { drawScene(canvas, scene); });
}

} // namespace roamly::bake
