// The tutorial's cards, and the things that the game moves over them.
#include "bake/art/tutorial/pages.h"
#include "bake/kit/buttons.h"
#include "bake/kit/figures.h"
#include "bake/kit/image.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

#include <fmt/core.h>

namespace roamly::bake {
namespace {

using namespace palette;
using namespace tutorial;

/// A drawing in screen offsets, and the part of the screen that its picture covers.
struct Cutting {
    // Its size becomes the size of the picture, and its centre is the point that ends up in the
    // picture's middle.
    Rect area;
    void (*draw)(Canvas&);
};

// The order sets the file names: the entry at index 0 becomes tutorialPage1Text.png, so moving an
// entry renumbers its picture.
constexpr Cutting pages[] = {
    {box(0, -191, 485, 583), drawWelcome},       {box(0, -176, 396, 546), drawAcrossSwipe},
    {box(0, -176, 445, 546), drawDiagonalSwipe}, {box(0, -176, 369, 546), drawHints},
    {box(0, -185, 420, 529), drawRewards},       {box(18, -185, 501, 541), drawFarewell},
};

constexpr Point letterD{-94, 31};
// The highlight grows from one cell to three along a rising diagonal. Each end lies 94 further
// right and 94 higher than the last, {-94, 31}, {0, -63}, {94, -157}, as y grows downwards. Each
// box is centred near the middle of its highlight and must grow with it, or the ends would be cut
// off.
constexpr Cutting selections[] = {
    {box(-96, 32, 101, 101), [](Canvas& canvas) { drawSelection(canvas, letterD, letterD); }},
    {box(-46, -18, 200, 200),
     [](Canvas& canvas) {
         drawSelection(canvas, letterD, {0, -63});
     }},
    {box(4, -68, 300, 300),
     [](Canvas& canvas) {
         drawSelection(canvas, letterD, {94, -157});
     }},
};

void addCutting(Jobs& jobs, const std::string& name, const Cutting& cutting)
{
    addImage(jobs, "gfx/tutorial/" + name, cutting.area.size(), [cutting](Canvas& canvas) {
        // Shifts the drawing so that the area's centre falls on the picture's origin, which is its
        // middle. For the first page, whose area is centred on {0, -191}, all moves down by 191.
        canvas.placed({cutting.area.centre() * -1}, [&] { cutting.draw(canvas); });
    });
}

/// Every page letters its heading on the sky, and has its buttons on the tear-off.
void drawPageCard(Canvas& canvas)
{
    // The card runs from -252 to 258 across and from -492 to 200 down, so its middle is 3 right of
    // the screen's centre.
    constexpr Rect card{-252, -492, 510, 692};
    constexpr Rect heaven{card.left, card.top, card.width, 134};
    constexpr double tearOffTop = 104;
    drawCard(canvas, card, {.airmail = true});
    // Keeps the sky and the sand 12 clear of the card's edge, so that its border stays visible.
    canvas.clipped(rectangle(inset(card, 12), 10), [&] {
        // The sunburst and clouds are centred a little below the sky's bottom edge at -358. This
        // second clip cuts them off there, so that they seem to rise from behind the horizon.
        canvas.clipped(rectangle(heaven), [&] {
            canvas.fill(vertical(heaven, darker(blue, 0.4), sky));
            drawSunburst(canvas, {0, heaven.bottom() + 20}, 360, white.faded(0.22), 22);
            drawCloud(canvas, {-226, heaven.bottom() + 4}, 120, 1, cream);
            drawCloud(canvas, {236, heaven.bottom() + 4}, 100, 2, cream);
        });
        canvas.fill(rectangle({card.left, tearOffTop, card.width, card.bottom() - tearOffTop}),
                    sand);
        drawPerforation(canvas, {card.left, tearOffTop}, {card.right(), tearOffTop});
    });
}

/// Three tickets, of which only the tops and tear-offs stand clear of the cards and envelope.
void drawTicketStack(Canvas& canvas)
{
    // Drawn from back to front, each 46 lower than the one before, with tops at -670, -624 and
    // -578. The second number shifts a ticket sideways, so that the stack looks loose.
    const std::pair<Color, double> tickets[] = {{berry, -10}, {gold, 8}, {blue, -2}};
    double top = -670;
    for (const auto& [color, x] : tickets) {
        // The height makes up for the lower top, so that all three tickets end at 680.
        drawCard(canvas, {x - 222, top, 444, 680 - top},
                 {.title = "BOARDING PASS", .bandColor = color, .perforations = {40}});
        top += 46;
    }
    // Drawn after the loop, so that the text, airliner and stamp lie on the front ticket.
    drawText(canvas, "Bon voyage!", {-2, -380}, {.font = Font::script, .size = 72, .color = red});
    drawAirliner(canvas, {-2, -220}, 340);
    drawPassportStamp(canvas, {-116, 108}, 58, "QUONDER", "ROAMLY");
}

void drawFoundWord(Canvas& canvas)
{
    // Each letter is centred on its own point, 35 apart, so the spacing does not depend on the
    // widths of the letters.
    const std::pair<const char*, double> letters[] = {{"D", -35}, {"O", 0}, {"G", 35}};
    for (const auto& [letter, x] : letters)
        drawText(canvas, letter, {x, 0}, {.font = Font::bodyBold, .size = 40, .color = green});
}

void drawHintPrompt(Canvas& canvas)
{
    // The tag reports the part of itself that is free for text, and the prompt is centred there
    // and held to its width.
    const Rect label = drawLuggageTag(canvas, inset(canvas.bounds(), 6, 7));
    drawText(canvas, "Tap the hint button", label.centre(), {.size = 24, .maxWidth = label.width});
}

} // namespace

void bakeTutorial(Jobs& jobs)
{
    for (std::size_t i = 0; i < std::size(pages); ++i)
        addCutting(jobs, fmt::format("tutorialPage{}Text.png", i + 1), pages[i]);
    for (std::size_t i = 0; i < std::size(selections); ++i)
        addCutting(jobs, fmt::format("tutorialSelect{}.png", i + 1), selections[i]);

    // This picture is as large as the screen, so the card's screen offsets serve as they are and
    // need no cutting.
    addImage(jobs, "gfx/tutorial/tutorialPanel.png", screenSize, drawPageCard);
    addImage(jobs, "gfx/tutorial/ticketStack.png", {493, 1409}, drawTicketStack);
    addImage(jobs, "gfx/tutorial/tutorialDog.png", {104, 34}, drawFoundWord);
    addImage(jobs, "gfx/tutorial/tapTheHintButton.png", {247, 61}, drawHintPrompt);
    addImage(jobs, "gfx/tutorial/pointerHand.png", {113, 112}, [](Canvas& canvas) {
        // The fingertip lies 30 right of the middle and 8 below the top edge of this 112 high
        // picture, so moving it also changes where the hand points from.
        drawHand(canvas, {30, -48}, 0.82, 42);
    });
    addImage(jobs, "gfx/tutorial/brannicCutout2.png", {197, 423}, [](Canvas& canvas) {
        drawBrannic(canvas, {0, 195}, 395, Pose::stand);
    });
    addButton(jobs, "gfx/btn/skipTutorialButton.png", {74, 37},
              {.label = "Skip", .color = slate, .labelSize = 20});
}

} // namespace roamly::bake
