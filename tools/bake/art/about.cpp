// The page about the game's maker, and the buttons that lead to the maker's other games.
#include "bake/kit/buttons.h"
#include "bake/kit/emoji.h"
#include "bake/kit/figures.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/kit/titles.h"
#include "bake/products/products.h"

namespace roamly::bake {
namespace {

using namespace palette;

struct Chapter {
    const char* emblem;
    const char* title;
    const char* text;
};

// The four texts have to fit between y 300, where drawPage starts them, and the closing lines at
// 1250, which don't move when a text grows.
constexpr Chapter chapters[] = {
    {"👋", "Hello from the cockpit!",
     "I'm Brannic, your captain. I have always loved two things: a window seat and a good word "
     "puzzle. Quonder Roamly is what happened when I packed them in the same suitcase."},
    {"🧭", "Meet Velsa",
     "My navigator plots every route and tries every puzzle before you do. If a word is hiding "
     "backwards along a diagonal, that was her idea. She says she is not sorry."},
    {"🌍", "The long way round",
     "There are thousands of puzzles between here and the last city, and no hurry at all. Collect "
     "the postcards, keep the coins, and take a hint whenever you like."},
    {"🎲", "More from Pellory",
     "Between flights we make other word games: Quangleo, Snarkle, Bramblet and Bramblet Max. Tap "
     "one below to have a look."},
};

void drawBanner(Canvas& canvas)
{
    // The stamp returns the area of its picture, and everything below is clipped to that, so the
    // sunburst and the clouds centred on its lower edge don't spill over the rim.
    const Rect picture = drawPostageStamp(canvas, {-220, 62, 440, 190}, sky);
    canvas.clipped(rectangle(picture), [&] {
        canvas.fill(vertical(picture, blue, lighter(gold, 0.55)));
        drawSunburst(canvas, {0, picture.bottom()}, 300, white.faded(0.35), 20);
        drawCloud(canvas, {-150, picture.bottom()}, 190, 1);
        drawCloud(canvas, {150, picture.bottom()}, 220, 2);
        drawAirliner(canvas, {0, 146}, 270);
    });
}

void drawPage(Canvas& canvas)
{
    // Moves the origin to the middle of the top edge, so every y on the page counts down from the
    // top.
    canvas.placed({.at = {0, canvas.bounds().top}}, [&] {
        drawBanner(canvas);
        // The stamp ends at 62 + 190 = 252, which leaves 48 above the middle of the first title.
        double y = 300;
        for (const Chapter& chapter : chapters) {
            drawEmoji(canvas, chapter.emblem, {-198, y}, 46);
            drawText(canvas, chapter.title, {-162, y},
                     {.font = Font::script, .size = 38, .color = red, .align = Align::left});
            // The box is 444 wide on a page of 450, which leaves 3 on each side.
            const Rect text = drawParagraph(
                canvas, chapter.text, {-222, y + 38, 444, 170},
                {.font = Font::body, .size = 24, .align = Align::left, .lineHeight = 1.3});
            // The next title follows the bottom that drawParagraph returns, not a fixed step. For
            // the first chapter the text starts at 338; if it ended at 458, the next title would
            // stand at 516.
            y = text.bottom() + 58;
        }
        drawText(canvas, "Thank you for flying with us!", {0, 1250},
                 {.font = Font::script, .size = 38, .maxWidth = 440});
        drawText(canvas, "BRANNIC & VELSA", {0, 1304}, {.size = 20, .color = red, .tracking = 0.2});
    });
}

void drawCrew(Canvas& canvas)
{
    // The disc reaches from y -100 to 108, inside a picture that runs from -115 to 115.
    canvas.fill(circle({0, 4}, 104), lighter(sky, 0.62));
    canvas.clipped(circle({0, 4}, 104), [&] { drawSunburst(canvas, {0, 4}, 170, white, 14); });
    canvas.fill(ellipse({0, 105}, 104, 8), navy.faded(0.15));
    // The pair are drawn outside the clip, so a raised arm may reach beyond the disc. Both are
    // placed at y 108, its lowest point.
    drawBrannic(canvas, {-50, 108}, 216, Pose::wave, true);
    drawVelsa(canvas, {52, 108}, 206, Pose::wave);
}

void addAppButton(Jobs& jobs, const std::string& name, const char* key)
{
    // The lambda keeps only the pointer, so the key must live as long as the job does; the callers
    // pass string literals.
    addButton(jobs, name, {108, 108}, [key](Canvas& canvas, bool down) {
        // Pressed, the icon shrinks from 100 to 94 and sinks by 2. Released, it spans -51 to 49 in
        // a picture that ends at 54, which leaves room for the shadow below.
        const Rect tile = down ? box(0, 1, 94, 94) : box(0, -1, 100, 100);
        canvas.shadow(rectangle(tile, 22), {.blur = 3, .offset = {0, 2}});
        products::drawAppIcon(canvas, products::named(key), tile);
    });
}

} // namespace

void bakeAbout(Jobs& jobs)
{
    addHeading(jobs, "gfx/panels/aboutBrannicPanelLabel.png", {410, 110},
               {"About Brannic", "A WORD FROM YOUR CAPTAIN", "✈️", orange});
    // The height is fixed and has to hold the last line, which drawPage puts at 1304.
    addImage(jobs, "gfx/panels/aboutBrannicPanelText.png", {450, 1337}, drawPage);
    addImage(jobs, "gfx/misc/brannicAndVelsa.png", {250, 230}, drawCrew);
    addAppButton(jobs, "gfx/btn/qnglButton.png", "qngl");
    addAppButton(jobs, "gfx/btn/snarkleButton.png", "snk");
    addAppButton(jobs, "gfx/btn/brmButton.png", "brm");
    addAppButton(jobs, "gfx/btn/brmMaxButton.png", "brmx");
}

} // namespace roamly::bake
