// The notices of the menus, and the button that runs to either end of the list of routes.
#include "bake/kit/icons.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

namespace roamly::bake {
namespace {

using namespace palette;

struct Notice {
    const char* name;
    const char* title;
    const char* advice;
    Icon icon;
    Color color;
};

constexpr Notice notices[] = {
    {"previousDestination", "Not boarding yet", "Land at the previous destination first.",
     Icon::lock, red},
    {"previousLeg", "One leg at a time", "Solve the previous leg to open this one.", Icon::lock,
     red},
    {"needMoreMiles", "More miles needed", "Keep solving puzzles to reach this level.", Icon::lock,
     purple},
    {"noDestinationsDialog", "You've seen it all!", "There are no new destinations just yet.",
     Icon::plane, green},
};

/// A boarding pass with the sign on its tear-off.
void drawNotice(Canvas& canvas, const Notice& notice)
{
    // Low in its picture, clear of the menu's heading.
    const Rect pass = box(0, 7, 477, 78);
    const double tear = pass.left + 86;
    const Shape outline = rectangle(pass, 14);
    canvas.shadowed({.blur = 4, .offset = {0, 2}}, [&] {
        canvas.fill(outline, cream);
        canvas.clipped(outline, [&] {
            canvas.fill(rectangle({pass.left, pass.top, tear - pass.left, pass.height}),
                        vertical(pass, lighter(notice.color, 0.12), notice.color));
            drawAirmailStripes(canvas, rectangle({pass.right() - 10, pass.top, 10, pass.height}),
                               12);
        });
        canvas.erase(circle({tear, pass.top}, 7) + circle({tear, pass.bottom()}, 7));
    });
    drawIcon(canvas, notice.icon, {pass.left + 43, 7}, 44, cream);
    drawText(canvas, notice.title, {tear + 18, -8},
             {.size = 31, .align = Align::left, .maxWidth = 350});
    drawText(canvas, notice.advice, {tear + 18, 24},
             {.font = Font::bodyMedium, .size = 20, .align = Align::left, .maxWidth = 352});
}

/// Evenly lit, because the game turns it upside down.
void drawScrollButton(Canvas& canvas)
{
    canvas.outlined(circle({}, 21), navy, cream, 2.5);
    canvas.stroke(path("M-9-1L0-10L9-1M-9 9L0 0L9 9"), gold, 4.5);
}

} // namespace

void bakeMenus(Jobs& jobs)
{
    for (const Notice& notice : notices) {
        addImage(jobs, std::string("gfx/panels/") + notice.name + ".png", {485, 100},
                 [notice](Canvas& canvas) { drawNotice(canvas, notice); });
    }
    addImage(jobs, "gfx/btn/scrollButton.png", {50, 50}, drawScrollButton);
}

} // namespace roamly::bake
