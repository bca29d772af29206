// The old plane, its tow rope and the banners that it brings to the puzzle screen.
#include "bake/kit/emoji.h"
#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

#include <fmt/core.h>

namespace roamly::bake {
namespace {

using namespace palette;

// The number only serves to name the image file, so it has to be unique. A banner without a store
// label leaves the last field null, and drawBanner then fills the hem with a tip instead.
struct Banner {
    int number;
    const char* title;
    const char* message;
    const char* emblem;
    Color color;
    /// Beside the store button, on the banners that have one.
    const char* storeLabel = nullptr;
};

constexpr Banner banners[] = {
    {11, "Free hints!", "Watch a short video in the store and take a free hint, once every hour.",
     "💡", berry, "Get a hint"},
    {17, "Time for a read?",
     "The inflight magazine is full of extra puzzles. Pick it up in the store.", "📖", purple,
     "Visit the store"},
    {20, "Miles pay off",
     "Every 7,500 miles earn a free hint. Claim it on the bar below the puzzle.", "🧳", teal},
    {25, "Fly with us daily", "Solve the Daily Puzzle seven days in a row to win a reward ticket.",
     "🎟️", orange},
    {31, "Take your time", "Rather not watch the seconds go by? Tap the clock to hide it.", "⏰",
     blue},
    {75, "Enjoy your perks",
     "Each new frequent-flyer tier opens more Bonus Puzzles on the home screen.", "🏅", purple},
    {100, "A word about ads",
     "Ads keep this flight free. Reward tickets can win you a break from them.", "📺", blue,
     "Free hints"},
    {150, "Wish you were here",
     "Tap a postcard in your album to see it up close and send it to a friend.", "💌", berry},
};

constexpr double poleX = -201;
// Where the dark band along the foot of the cloth begins. The message box has to end above it, and
// the hem text is centred at 88, inside the band.
constexpr double hemTop = 58;

// Coordinates run from the middle of the image, so its width of 414 reaches from -207 to 207.
void drawCloth(Canvas& canvas, Color color)
{
    // The first half of this path, up to 203-114, is the top edge. The coloured stripe below
    // repeats it and has to be changed along with it.
    const Shape cloth = path("M-199-116C-120-128-60-108 10-116S140-126 203-114"
                             "C197-40 207 40 201 119C140 112 70 126 10 121S-120 114-199 120Z");
    canvas.shadow(cloth, {.blur = 3, .offset = {0, 2}});
    // Stripe, hem and folds are all drawn too large and cut to the wavy outline. Of the stripe's
    // 20 units, only the 10 that lie inside the cloth are left.
    canvas.clipped(cloth, [&] {
        canvas.fill(cream);
        canvas.stroke(path("M-199-116C-120-128-60-108 10-116S140-126 203-114"), color, 20);
        canvas.fill(rectangle({-207, hemTop, 414, 80}), navy);
        canvas.fill(rectangle({-207, hemTop - 4, 414, 4}), gold);
        // The folds are bands of faint navy that fade out and in across the cloth. The crest is
        // navy too, with no opacity, so that the gradient changes in strength and not in hue. They
        // come last in the clip, so they shade stripe and hem alike.
        const Color fold = navy.faded(0.07);
        const Color crest = navy.faded(0);
        canvas.fill(linear({-200, 0}, {200, 0},
                           {{0, fold}, {0.2, crest}, {0.42, fold}, {0.75, crest}, {1, fold}}));
    });
    // Drawn outside the clip and after it, since the pole covers the cloth's left edge: 7 wide at
    // -201, it spans -204.5 to -197.5, and the edge is at -199.
    canvas.stroke(line({poleX, -119}, {poleX, 120}), rgb(0x8A5A32), 7);
    // The knobs reach to 121 + 5.5 = 126.5, just inside the image's half height of 127.5.
    for (const double y : {-121.0, 121.0})
        canvas.fill(circle({poleX, y}, 5.5), gold);
}

void drawBanner(Canvas& canvas, const Banner& banner)
{
    drawCloth(canvas, banner.color);
    drawText(canvas, banner.title, {2, -76},
             {.font = Font::script, .size = 41, .color = banner.color, .maxWidth = 360});
    // The disc ends at -143 + 41 = -102, which leaves a gap of 12 before the message box at -90.
    // The box itself ends at y 44, clear of the gold line at 54.
    canvas.fill(circle({-143, 0}, 41), banner.color.faded(0.16));
    drawEmoji(canvas, banner.emblem, {-143, 0}, 58);
    drawTextInBox(canvas, banner.message, {-90, -42, 282, 86},
                  {.font = Font::bodyMedium, .size = 22, .align = Align::left});

    const TextStyle hem{.size = 21, .color = gold, .align = Align::left};
    // Exactly one of the two hem texts is drawn. The tip starts further left than a store label
    // and has a small plane in front of it.
    if (banner.storeLabel) {
        drawText(canvas, banner.storeLabel, {-112, 88}, hem);
    } else {
        canvas.fill(planeShape({-158, 88}, 34), gold);
        drawText(canvas, "Captain's tip", {-130, 88}, hem);
    }
}

/// From the plane's tail on the left to both ends of the banner's pole.
void drawRope(Canvas& canvas)
{
    // Two strokes in one path: the tow line with the upper branch, then the lower branch from the
    // same fork at (-14, 2). The branches end at 117 above and below the middle, close to the
    // knobs of the banner's pole.
    const Shape rope = path("M-54 0Q-34 5-14 2Q24-48 54-117M-14 2Q22 66 54 117");
    canvas.stroke(rope, rgb(0x6B4A2B), 4);
    // Sand-coloured dashes over a wider brown line give the rope its twist. The ring is drawn last
    // and hides the join at the fork.
    canvas.stroke(rope, sand, Pen{.width = 2, .dashes = {4, 4}});
    canvas.stroke(circle({-14, 2}, 4), gold, 3);
}

// Has to be drawn before the fuselage, which covers the upper ends of the struts. The big wheel
// reaches down to 41 + 12 = 53, and the image ends at 55.
void drawLandingGear(Canvas& canvas)
{
    canvas.stroke(path("M-58 16L-48 40L-34 18M72 4L80 17"), navy, 3.5);
    canvas.fill(circle({-48, 41}, 12), navy);
    canvas.fill(circle({-48, 41}, 6), cream);
    canvas.fill(circle({81, 18}, 4), navy);
}

/// A biplane flying to the left, with the captain at the controls.
void drawOldPlane(Canvas& canvas)
{
    // The dip between x -10 and 16 is the cockpit. The captain's head is drawn before this shape
    // is filled, so the rim hides its lower part.
    const Shape fuselage = path("M-72-16L-10-15Q2-3 16-14L90-6Q95-1 90 4L-10 23H-66Q-82 22-82 3"
                                "Q-82-15-72-16Z");
    drawLandingGear(canvas);
    canvas.fill(path("M56-7Q68-40 84-38Q95-36 91-2Z"), red);
    canvas.fill(path("M78-38Q95-40 91-2H80Z"), cream);
    drawBrannicHead(canvas, {3, -25}, 36);
    canvas.fill(fuselage, vertical(-16, 23, lighter(red, 0.15), darker(red, 0.2)));
    // The stripe starts at -64, exactly where the metal nose ends, and the clip rounds both off to
    // the fuselage.
    canvas.clipped(fuselage, [&] {
        canvas.fill(path("M-64 0L92-3V1L-64 7Z"), cream);
        canvas.fill(rectangle({-84, -20, 20, 46}), vertical(-16, 23, sand, slate));
    });
    canvas.outlined(circle({34, 2}, 7), navy, cream, 2);
    canvas.fill(star({34, 2}, 6), gold);
    canvas.fill(ellipse({76, -2}, 17, 3.5), gold);

    // The struts run from y -40 to 18 and the wings are drawn after them, so that their ends
    // vanish under both wings. The thin lines join the same four points crosswise as bracing.
    canvas.stroke(path("M-60-40L-52 18M-26-40L-18 18"), navy, 3);
    canvas.stroke(path("M-60-40L-18 18M-26-40L-52 18"), navy.faded(0.6), 1);
    for (const Point wing : {Point{-44, -43}, Point{-34, 20}})
        canvas.outlined(path("M-32 2Q-34-6-20-6Q10-6 34 3Z").moved(wing), gold, darker(gold, 0.3),
                        1);

    // A pale ellipse under a narrower dark one, with the hub on top of both, shows the propeller
    // from the side.
    canvas.fill(ellipse({-87, 3}, 5, 38), white.faded(0.55));
    canvas.fill(ellipse({-87, 3}, 2, 30), navy.faded(0.7));
    canvas.fill(ellipse({-85, 3}, 8, 6), gold);
}

} // namespace

void bakePlaneBanners(Jobs& jobs)
{
    for (const Banner& banner : banners) {
        // The picture's size has to match the coordinates that drawBanner uses. The lambda holds
        // its own copy of the banner and doesn't depend on the loop.
        addImage(jobs, fmt::format("gfx/tutorial/alertBanner{}.png", banner.number), {414, 255},
                 [banner](Canvas& canvas) { drawBanner(canvas, banner); });
    }
    addImage(jobs, "gfx/tutorial/alertBannerRope.png", {110, 240}, drawRope);
    addImage(jobs, "gfx/misc/oldPlane.png", {190, 110}, drawOldPlane);
}

} // namespace roamly::bake
