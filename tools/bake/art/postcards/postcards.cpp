// Two cards for every destination, around the same view: the postcard that the album keeps, with a
// small copy for its pages, and the greetings card that the player sends.
#include "bake/art/postcards/easel.h"
#include "bake/art/postcards/scene.h"
#include "bake/art/postcards/thumbnail.h"
#include "bake/journey/journeyContent.h"
#include "bake/kit/image.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "state/text.h"

#include <stdexcept>

namespace roamly::bake {
namespace {

using postcards::Scene;
using postcards::sceneSize;

// Less the margin on both sides, the postcard has a face of 600 by 408. That width has to agree
// with sceneSize.width, or the scene and the band below it would not line up.
constexpr Size postcardSize = {620, 428};
constexpr Size greetingsSize = {600, 322};
constexpr double margin = 10;
/// Lower than usual, since the cards are the greater part of all artwork.
constexpr int jpegQuality = 78;

/// The city's name on the left of the band, a rule, and its country on the right.
void drawCaption(Canvas& canvas, const Rect& band, const City& city, const Scene& scene)
{
    const Color accent = lighter(palette::gold, 0.5);
    const Rect room = inset(band, 20, 0);
    const double y = band.centre().y + 1;
    canvas.fill(rectangle(band), scene.light.band);
    canvas.fill(rectangle({band.left, band.top, band.width, 2.5}), palette::cream);

    // Where a city is its own country, the continent stands in, so that the name is not printed
    // twice.
    const std::string& region = city.country == city.name ? city.continent : city.country;
    // Drawn before the name, because its measured left edge decides how wide the name may become.
    const Rect country = drawText(canvas, region, {room.right(), y},
                                  {.font = Font::script,
                                   .size = 27,
                                   .color = accent,
                                   .align = Align::right,
                                   .maxWidth = 150});
    const Rect name = drawText(canvas, state::upperCased(city.name), {room.left, y},
                               {.size = 54,
                                .color = palette::cream,
                                .align = Align::left,
                                .tracking = 0.07,
                                .maxWidth = country.left - room.left - 20});

    // The trail starts 18 after the name and stops 46 before the country, where the plane sits. A
    // gap of 80 leaves 16 for the dots; anything narrower goes without trail and plane.
    constexpr double shortestTrail = 80;
    if (country.left - name.right() < shortestTrail)
        return;
    // The dashes have no length, so they show only through the pen's caps, 7 apart.
    canvas.stroke(line({name.right() + 18, y}, {country.left - 46, y}), accent,
                  Pen{.width = 2, .dashes = {0, 7}});
    canvas.fill(planeShape({country.left - 28, y}, 24), accent);
}

void drawPostcard(Canvas& canvas, const City& city, const Scene& scene)
{
    const Rect face = inset(canvas.bounds(), margin);
    // What stays uncovered of this fill is the border around the card.
    canvas.fill(palette::cream);
    drawScene(canvas, scene, {face.left, face.top}, sceneSize.width);
    // The band takes the height that the scene leaves free: a scene 300 high would leave 108. A
    // change to either size therefore changes the room for the caption.
    const double bandHeight = face.height - sceneSize.height;
    drawCaption(canvas, {face.left, face.bottom() - bandHeight, face.width, bandHeight}, city,
                scene);
}

/// Block letters with sides, as on an old linen card.
void drawLargeLetters(Canvas& canvas, const std::string& text, Point at, const Scene& scene)
{
    constexpr int depth = 7;
    const Shape letters = textShape(
        text, at, {.font = Font::displayHeavy, .size = 64, .tracking = 0.04, .maxWidth = 520});
    const Color side = darker(scene.light.band, 0.25);
    // The copies go from the farthest to the nearest, shifted by (4.2, 7), then (2.1, 3.5), then
    // not at all. Their outlines close the gaps between them, so they read as one solid side.
    // Dividing by 2.0 matters, as depth is a whole number and 7 / 2 would give 3.
    canvas.outlined(letters.moved({depth * 0.6, depth}), side, side, 3);
    canvas.outlined(letters.moved({depth * 0.3, depth / 2.0}), side, side, 3);
    canvas.outlined(letters, vertical(letters.bounds(), palette::cream, palette::gold), side, 3);
}

void drawGreetings(Canvas& canvas, const City& city, const Scene& scene)
{
    const Rect card = canvas.bounds();
    drawScene(canvas, scene, {card.left, card.top}, sceneSize.width);
    drawLargeLetters(canvas, state::upperCased(city.name), {-2, card.bottom() - 42}, scene);
    // Capsule and words share this frame, so they tilt together around the label's own origin. It
    // is placed after the large letters and covers them where they meet.
    canvas.placed({.at = {card.left + 112, card.bottom() - 90}, .rotation = -4}, [&] {
        canvas.outlined(capsule(box(0, 1, 184, 36)), darker(scene.light.band, 0.25), palette::cream,
                        1.5);
        drawText(canvas, "Greetings from", {},
                 {.font = Font::script, .size = 28, .color = palette::cream});
    });
    // A rectangle with a rounded opening, 8 in from each edge. It comes last so that the frame
    // covers scenery and letters that reach into the border.
    canvas.fill(rectangle(card).minus(rectangle(inset(card, 8), 6)), palette::cream);
}

// All three pictures come from one painted scene, and the thumbnail reuses the postcard's own
// drawing function, so they show the same view. The drawing functions hold references to the city
// and the scene and must not outlive this call.
void writeCards(const Output& output, const City& city, const Scene& scene)
{
    const std::string stem = state::cityStem(city.name);
    const Draw draw = [&](Canvas& canvas) { drawPostcard(canvas, city, scene); };
    writeImage(output, "gfx/misc/postCard" + stem + ".jpg", postcardSize, draw, jpegQuality);
    postcards::writeThumbnail(output, "gfx/misc/postCard" + stem + "Thumbnail.jpg", postcardSize,
                              draw);
    writeImage(
        output, "gfx/misc/greetingsFrom" + stem + ".jpg", greetingsSize,
        [&](Canvas& canvas) { drawGreetings(canvas, city, scene); }, jpegQuality);
}

} // namespace

// Loads the shared content at once, then adds one job per destination that paints its scene and
// writes its cards. A destination without a scene stops the bake here, while the jobs are still
// being added.
void bakePostcards(Jobs& jobs)
{
    const auto library = std::make_shared<const postcards::Library>(jobs);
    const auto entries = postcards::sectionsIn(jobs, "art/postcards/scenes");
    for (const City& city : loadCities(jobs)) {
        // A city without legs gets no cards and needs no scene.
        const bool isDestination = city.legs > 0;
        if (!isDestination)
            continue;
        const auto found = entries.find(city.name);
        if (found == entries.end())
            throw std::runtime_error("art/postcards/scenes has no scene for " + city.name);
        jobs.add("postcard of " + city.name,
                 [library, city, entry = found->second](const Output& output) {
                     // Painted once for each job; the temporary scene lives until writeCards
                     // returns.
                     writeCards(output, city, postcards::paintScene(entry, *library));
                 });
    }
}

} // namespace roamly::bake
