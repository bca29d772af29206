// The new-tier panel: a night of searchlights, with the middle left free for the badge.
#include "bake/art/completion/poster.h"

namespace roamly::bake::completion {
namespace {

using namespace palette;

// The rays and the golden glow both start here, so moving it shifts the light as one.
constexpr Point badgeCentre{0, -56};
// The height of the perforation. The night sky stops 14 units higher, at 110, and the cream stub
// begins there.
constexpr double tearOffTop = 124;

void drawPanel(Canvas& canvas, Variant variant)
{
    const Rect area = cardArea(variant);
    // The glow reaches 230 units from its centre, down to 174, so the cream has to be filled after
    // it. The same fill joins the front clouds to the stub without an edge. The words come last,
    // over the confetti.
    drawTicket(canvas, area, {tearOffTop}, [&] {
        const Rect night = strip(area.top, tearOffTop - 14);
        drawSky(canvas, night, darker(navy, 0.2), purple, badgeCentre);
        canvas.fill(radial(badgeCentre, 230, gold.faded(0.55), gold.faded(0)));
        drawConfetti(canvas, inset(night, 16), 54);
        drawCloudBank(canvas, tearOffTop - 22, cream, mix(purple, cream, 0.6));
        canvas.fill(rectangle(strip(tearOffTop - 14, cardBottom)), cream);

        // Centred between the card's top and roughly the ribbon's upper edge, so it follows the
        // variant: a top of -534 gives -430, and -512 gives -419.
        drawHeadline(canvas, "You've been\nUpgraded!", {0, (area.top - 320) / 2 - 3}, 74);
        drawRibbon(canvas, box(0, -282, 490, 70), "NEW FREQUENT FLYER TIER");
        drawText(canvas, "New bonus puzzles are waiting for you.", {0, -224},
                 {.font = Font::displayMedium, .size = 25, .color = cream});
    });
}

void drawBlueCircle(Canvas& canvas)
{
    const Shape disc = circle({}, 189);
    canvas.outlined(disc, radial({}, 190, lighter(sky, 0.25), darker(blue, 0.2)),
                    vertical(-198, 198, lighter(gold, 0.5), darker(gold, 0.1)), 8);
    // The rays are longer than the disc's radius of 189, so the clip makes them run right up to
    // its rim.
    canvas.clipped(disc, [&] { drawSunburst(canvas, {}, 240, white.faded(0.25), 16); });
    canvas.stroke(circle({}, 177), cream.faded(0.7), 2);
}

void drawRingOfStars(Canvas& canvas)
{
    // The number of places round the whole circle, 22.5 degrees apart, and not the number drawn.
    // Counting from -5 to 5 fills 11 of them, up to 112.5 degrees either side of the top, and
    // leaves five free. Even places get the larger star.
    constexpr int stars = 16;
    // Open at the bottom, where a badge has stars of its own.
    for (int i = -5; i <= 5; ++i)
        drawStar(canvas, polar(106, i * 360.0 / stars - 90), i % 2 == 0 ? 14 : 9.5);
}

// The name is the bare stem: "statusShare" becomes gfx/btn/statusShareButton.png. Size and
// lettering are fixed here so that the buttons match when they stand together.
void addRowButton(Jobs& jobs, const std::string& name, const char* label, Color color, Icon icon)
{
    addButton(jobs, "gfx/btn/" + name + "Button.png", {407, 84},
              {.label = label, .color = color, .icon = icon, .labelSize = 32});
}

} // namespace

void addNewTier(Jobs& jobs)
{
    addSheets(jobs, "gfx/panels/congratulationsPanel6.png", screenSize, drawPanel);
    addImage(jobs, "gfx/panels/blueCircle.png", {397, 397}, drawBlueCircle);
    addImage(jobs, "gfx/misc/ringOfStars.png", {248, 245}, drawRingOfStars);

    addRowButton(jobs, "statusShare", "Share Your Status", blue, Icon::share);
    addRowButton(jobs, "checkBonus", "See Bonus Puzzles", purple, Icon::star);
    addRowButton(jobs, "continueOnward", "Continue Onward", green, Icon::plane);
    // A ticket won in the middle of any puzzle uses this one too, so it names no puzzle.
    addRowButton(jobs, "returnDailyPuzzle", "Back to the Game", green, Icon::back);
    addRowButton(jobs, "pickAnotherPuzzle", "Pick Another Puzzle", green, Icon::home);
}

} // namespace roamly::bake::completion
