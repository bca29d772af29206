// The cheers that pop up over a puzzle, each in front of a large gold star.
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/kit/titles.h"

#include <fmt/core.h>

namespace roamly::bake {
namespace {

using namespace palette;

constexpr Size messageSize{543, 233};

// The kind goes into the file name, so 3 gives flairMessage3.png. Number 1 is taken by the "Puzzle
// COMPLETE!" picture, which is drawn on its own.
struct Cheer {
    int kind;
    const char* words;
    Color color;
};

constexpr Cheer cheers[] = {
    {3, "Flying High!", blue},  {4, "First Class!", berry}, {5, "Clear Skies!", teal},
    {6, "Full Throttle!", red}, {7, "On Course!", green},
};

void drawScript(Canvas& canvas, std::string_view words, Point at, double size, Color color)
{
    drawScriptTitle(canvas, words, at, {size, color, 470, -6});
}

void drawGlints(Canvas& canvas)
{
    // The four sparkles are added up into one shape and filled in a single call.
    canvas.fill(sparkleShape({-215, -82}, 20) + sparkleShape({-180, -100}, 10) +
                    sparkleShape({236, 66}, 17) + sparkleShape({208, 90}, 9),
                cream);
}

} // namespace

void bakeFlair(Jobs& jobs)
{
    addImage(jobs, "gfx/misc/flairMessage1.png", messageSize, [](Canvas& canvas) {
        canvas.shadowed({}, [&] { drawRibbon(canvas, box(0, 66, 470, 80), "COMPLETE!", red); });
        // Comes after the ribbon, so that the script lies on top wherever the two meet.
        drawScript(canvas, "Puzzle", {0, -44}, 112, blue);
    });
    for (const Cheer& cheer : cheers) {
        // The lambda holds its own copy of the cheer and so does not depend on the loop's
        // reference. The words it points to are literals, which last as long as the program.
        addImage(jobs, fmt::format("gfx/misc/flairMessage{}.png", cheer.kind), messageSize,
                 [cheer](Canvas& canvas) {
                     drawScript(canvas, cheer.words, {}, 112, cheer.color);
                     drawGlints(canvas);
                 });
    }
}

} // namespace roamly::bake
