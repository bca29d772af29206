// The daily miles reward: a departures board and its split-flap digits.
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

#include <cmath>
#include <numbers>

namespace roamly::bake {
namespace {

using namespace palette;

constexpr Color housing = rgb(0x0B1A2B);
// Leaves a margin of 3 on each side of the 86 by 119 face. Ten columns and six rows of this size
// make the 920 by 750 sheet asked for in bakeDailyMiles, where the numbers are written out and
// must be changed along with these.
constexpr Size frameSize{92, 125};
constexpr int framesPerDigit = 6;
constexpr int sheetColumns = 10;

enum class Half { upper, lower };

/// Half a digit, hinged at the origin. `reach` is 1 when it stands upright and 0 seen edge-on.
void drawFlap(Canvas& canvas, int digit, Half half, double reach = 1)
{
    constexpr Rect face = box(0, 0, 86, 119);
    const bool isUpper = half == Half::upper;
    canvas.transformed(Transform::scaling(1, reach), [&] {
        // The upper half stops at -1 and the lower one starts at 1, which leaves a gap of 2 along
        // the hinge.
        canvas.clipped(rectangle({face.left, isUpper ? face.top : 1, face.width, 58.5}), [&] {
            canvas.fill(rectangle(face, 9),
                        isUpper ? vertical(-60, 0, white, sand) : vertical(0, 60, cream, sand));
            // Callers pass digit + 1 for the next flap, so 10 has to wrap round to 0.
            drawText(canvas, std::to_string(digit % 10), {}, {.font = Font::bodyBold, .size = 100});
            // The flap darkens as it turns edge-on: a reach of 0.5 lays the housing colour over it
            // at a quarter strength.
            canvas.fill(rectangle(face, 9), housing.faded(0.5 * (1 - reach)));
        });
    });
}

/// Between two digits the upper flap of the one falls, and lands as the lower flap of the next.
void drawFrame(Canvas& canvas, int frame)
{
    const int digit = frame / framesPerDigit;
    // Runs 1, 0.87, 0.5, 0, -0.5, -0.87 over the six frames of a digit. The sign tells which side
    // of the hinge the moving flap is on.
    const double lean = std::cos(std::numbers::pi * (frame % framesPerDigit) / framesPerDigit);
    // The two resting halves come first, because the moving flap has to cover one of them.
    drawFlap(canvas, digit + 1, Half::upper);
    drawFlap(canvas, digit, Half::lower);
    // At the halfway frame the cosine is zero but for rounding. The threshold sends that frame to
    // the other branch, where 0.08 keeps a sliver of the flap in sight.
    if (lean > 0.01)
        drawFlap(canvas, digit, Half::upper, lean);
    else
        drawFlap(canvas, digit + 1, Half::lower, std::max(-lean, 0.08));
    for (const double x : {-41.0, 41.0})
        canvas.outlined(rectangle(box(x, 0, 3, 14), 1), slate, housing, 1.5);
}

void drawDigitSheet(Canvas& canvas)
{
    canvas.moveOriginToTopLeft();
    canvas.fill(housing);
    // Frame 25 shows digit 4, one step into its fall. Frame 59 is the last step from 9 to 0, so
    // the sheet can run on into frame 0.
    for (int frame = 0; frame < 10 * framesPerDigit; ++frame) {
        const auto [row, column] = std::div(frame, sheetColumns);
        canvas.placed({.at = {(column + 0.5) * frameSize.width, (row + 0.5) * frameSize.height}},
                      [&] { drawFrame(canvas, frame); });
    }
}

void drawRewardPanel(Canvas& canvas)
{
    constexpr Rect board = box(0, 22, 460, 149);
    drawCard(canvas, box(0, -3, 493, 440), {.title = " ", .bandHeight = 116});
    drawText(canvas, "Daily Miles", {-62, -166},
             {.font = Font::script, .size = 66, .color = cream, .drop = 3});
    canvas.placed({.at = {164, -152}, .rotation = -16}, [&] { drawAirliner(canvas, {}, 112); });
    drawText(canvas, "How far will today's free miles take you?", {0, -79},
             {.font = Font::bodyMedium, .size = 23});
    canvas.outlined(rectangle(board, 14), housing, gold, 4);
}

void drawConfirmation(Canvas& canvas)
{
    drawCard(canvas, box(0, -3, 489, 140), {.cornerRadius = 16});
    for (const double side : {-1.0, 1.0}) {
        drawStar(canvas, {side * 150, -26}, 27);
        drawStar(canvas, {side * 200, -20}, 16);
    }
    drawRibbon(canvas, box(0, 36, 440, 48), "MILES ADDED!", green);
}

} // namespace

void bakeDailyMiles(Jobs& jobs)
{
    addImage(jobs, "gfx/misc/flippingNumbersSpriteSheet.jpg", {920, 750}, drawDigitSheet);
    addImage(jobs, "gfx/panels/rewardPanel.png", {513, 467}, drawRewardPanel);
    addImage(jobs, "gfx/panels/confirmationPanel.png", {509, 161}, drawConfirmation);
}

} // namespace roamly::bake
