// The five themes' backdrops, and the other pictures that stand behind whole screens.
#include "bake/art/backdrops/scenery.h"
#include "bake/kit/panels.h"

#include <fmt/core.h>

namespace roamly::bake {
namespace {

using namespace backdrops;
using namespace palette;

// The land function also serves as the theme's identity: bakeBackdrops compares it with
// drawClassic to decide whether a veil is made.
struct Theme {
    Sky sky;
    void (*drawLand)(Canvas&);
};

// The position in this list becomes the number in the file name: drawClassic is gameScene_bkg1 and
// drawAutumn gameScene_bkg5. Reordering the entries swaps pictures under the same names.
constexpr Theme themes[] = {
    {{rgb(0x3C8DCB), rgb(0xBFE3F5), {470, 880}, 78, rgb(0xFFF0BE)}, drawClassic},
    {{rgb(0x6385B5), rgb(0xE9C6D2), {410, 730}, 46, rgb(0xFFF6E0)}, drawWinter},
    {{rgb(0x3F9A6B), rgb(0xE6F0B0), {290, 800}, 66, rgb(0xFFF5C2)}, drawSpring},
    {{rgb(0x1B94A8), rgb(0xD5F0CE), {420, 815}, 76, rgb(0xFFE58F)}, drawSummer},
    {{rgb(0xCC7033), rgb(0xFBD587), {310, 780}, 84, rgb(0xFFEDB8)}, drawAutumn},
};

/// The veil changes only from top to bottom, so the game stretches a narrow strip of it across the
/// screen, which is far quicker to decode and scale than the whole.
constexpr Size veilSize = {8, screenSize.height};

/// Lies over the drifting particles on the puzzle screen and dims them behind its texts.
void drawVeil(Canvas& canvas, const Sky& sky)
{
    // The gradient below counts from the top edge. It spans 480 + 60 = 540 units, keeps an opacity
    // of 0.6 down to y = 405 and then fades to nothing at 540.
    canvas.moveOriginToTopLeft();
    canvas.fill(linear({0, 0}, {0, quietUntil + 60},
                       {{0, darker(sky.color, 0.1).faded(0.6)},
                        {0.75, sky.color.faded(0.6)},
                        {1, sky.color.faded(0)}}));
}

// Sets buildings side by side until the right edge is passed; the last one may run over it. The
// caller's random sequence is used up as it goes, so what one row draws affects the next row too.
void drawSkylineRow(Canvas& canvas, Random& random, double tallest, Color color, bool lit)
{
    const Rect area = canvas.bounds();
    for (double x = area.left; x < area.right();) {
        const double width = random.between(3, 5) * 7;
        const double height = random.uniform(0.5, 1) * tallest;
        const Point roof{x + width / 2, area.bottom() - height};
        // The extra 0.5 laps under the next building, so no hairline of background shows between
        // neighbours.
        canvas.fill(rectangle({x, roof.y, width + 0.5, height}), color);
        // One crown is picked per building. The empty shape stands for a flat roof, and the others
        // dip slightly below the roof line so that they join the wall without a seam.
        const Shape crowns[] = {
            {},
            circle(roof, width * 0.33) + rectangle(box(roof.x, roof.y - 9, 1.5, 12)),
            polygon({{x, roof.y + 0.5}, roof - Point{0, 13}, {x + width, roof.y + 0.5}}),
            rectangle(box(roof.x, roof.y, width * 0.55, 12))};
        canvas.fill(random.pick(crowns), color);
        // Testing `lit` here means that an unlit row draws no random numbers for windows. Widths
        // are multiples of 7 to suit the window spacing: a building 21 wide gets columns at 5.5
        // and 12.5.
        for (double y = roof.y + 6; lit && y < area.bottom() - 5; y += 8) {
            for (double column = x + 5.5; column < x + width - 5; column += 7)
                canvas.fill(rectangle({column, y, 3, 4}),
                            gold.faded(random.between(0, 2) == 0 ? 0.95 : 0.14));
        }
        x += width;
    }
}

void drawSkyline(Canvas& canvas)
{
    // The paler, taller row goes first and shows above the darker one in front. Both take from
    // this one sequence, so swapping the calls would change the shapes as well as the depth.
    Random random(12);
    drawSkylineRow(canvas, random, 48, lighter(navy, 0.22), false);
    drawSkylineRow(canvas, random, 36, navy, true);
}

/// The maker's mark: a paper dart on an enamel badge.
void drawMakersLogo(Canvas& canvas)
{
    // The glow, the rays, the enamel and the dart are all centred here and move together; the
    // lettering below has positions of its own.
    constexpr Point badge{0, -130};
    canvas.fill(radial(badge, 760, lighter(navy, 0.12), darker(navy, 0.3)));
    drawSunburst(canvas, badge, 700, white.faded(0.07), 24);
    drawEnamel(canvas, circle(badge, 120), teal, gold, 9);
    canvas.placed({.at = badge}, [&] {
        canvas.stroke(path("M-88 52Q-60 84-28 52"), cream, Pen{.width = 5, .dashes = {0, 12}});
        canvas.fill(path("M78-62L-28 20L-18 58L8 30Z"), rgb(0xD8C79C));
        canvas.fill(path("M78-62L-80-6L-30 18ZM78-62L-12 26L44 56Z"), cream);
    });
    drawText(canvas, "Pellory", {0, 90},
             {.font = Font::script,
              .size = 132,
              .color = cream,
              .outlineColor = darker(navy, 0.5),
              .drop = 5});
    drawText(canvas, "GAMES", {0, 205}, {.size = 44, .color = gold, .tracking = 0.45});
    canvas.stroke(line({-200, 205}, {-145, 205}) + line({145, 205}, {200, 205}), gold, 3);
}

} // namespace

void bakeBackdrops(Jobs& jobs)
{
    int number = 0;
    for (const Theme& theme : themes) {
        const std::string name = fmt::format("gfx/bkg/gameScene_bkg{}", ++number);
        // Capturing the theme by value gives each drawing its own copy, independent of the loop
        // variable.
        addImage(jobs, name + ".jpg", screenSize, [theme](Canvas& canvas) {
            canvas.moveOriginToTopLeft();
            drawSky(canvas, theme.sky);
            theme.drawLand(canvas);
            drawGrain(canvas);
        });
        // The classic theme gets no veil, wherever it stands in the list. The others add one under
        // the same number, such as gameScene_bkg2_2.png.
        if (theme.drawLand != drawClassic)
            addImage(jobs, name + "_2.png", veilSize,
                     [theme](Canvas& canvas) { drawVeil(canvas, theme.sky); });
    }
    addImage(jobs, "gfx/bkg/buildingsSilhouette.png", {768, 64}, drawSkyline);
    addImage(jobs, "gfx/bkg/pelloryGamesLogo.png", screenSize, drawMakersLogo);
    addImage(jobs, "gfx/bkg/socialTopFade.png", {768, 703}, [](Canvas& canvas) {
        canvas.fill(vertical(canvas.bounds(), navy.faded(0.75), navy.faded(0)));
    });
}

} // namespace roamly::bake
