// The settings panel, and the FAQ and the restore keypad that open from it.
#include "bake/kit/buttons.h"
#include "bake/kit/emoji.h"
#include "bake/kit/figures.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"
#include "bake/kit/titles.h"

#include <fmt/core.h>

namespace roamly::bake {
namespace {

using namespace palette;

// Shared by both headings, so the two panels start alike.
constexpr Size headingSize{410, 110};

void drawRowWell(Canvas& canvas, double y)
{
    // A well is 82 high and rows are 92 apart, which leaves a gap of 10 between neighbours.
    drawWell(canvas, box(0, y, 484, 82));
}

/// Fills the last row, except in the themes whose slider covers it.
void drawFlyPast(Canvas& canvas, double y)
{
    // Moves the origin to the middle of the row, so the numbers inside hold wherever the row
    // stands.
    canvas.placed({.at = {0, y}}, [&] {
        drawCloud(canvas, {-172, 30}, 110, 1, lighter(sky, 0.65));
        drawCloud(canvas, {178, 34}, 90, 2, lighter(sky, 0.65));
        // The flight path, which ends behind the airliner because that is drawn after it.
        canvas.stroke(path("M-110 16C-70 26-50 0-6 2"), slate.faded(0.6), Pen{3, {0, 9}});
        drawAirliner(canvas, {72, 0}, 140);
    });
}

/// The game writes "On" or "Off" beside the first two rows.
void drawSettingsRows(Canvas& canvas)
{
    // One entry for each row that has a well. The first two are empty because the game's own words
    // stand there.
    constexpr std::string_view emblems[] = {"", "", "⭐", "🧭", "💬", "🔒", "🎨"};
    // The picture is 736 high, room for eight rows of 92. The first is centred at -368 + 46 =
    // -322, and the seventh at 230.
    double y = -322;
    for (const std::string_view emblem : emblems) {
        drawRowWell(canvas, y);
        if (!emblem.empty())
            drawEmoji(canvas, emblem, {188, y}, 54);
        y += 92;
    }
    // After seven steps y is 322, the middle of the eighth row, which gets no well.
    drawFlyPast(canvas, y);
}

void drawReviewBonus(Canvas& canvas)
{
    const Shape seal = star({0, -1}, 43, 18, 0.88);
    canvas.shadow(seal, {.blur = 3, .offset = {0, 2}});
    canvas.outlined(seal, vertical(-43, 43, lighter(gold, 0.4), gold), cream, 1.5);
    // Only the words are tilted. The seal is drawn before and stays upright.
    canvas.placed({.rotation = 10}, [&] {
        drawText(canvas, "+5", {0, -11}, {.font = Font::displayHeavy, .size = 38, .color = red});
        drawText(canvas, "HINTS", {0, 16}, {.size = 17});
    });
}

void drawTitleBar(Canvas& canvas)
{
    // Fills the picture to its corners, so cream rather than nothing shows outside the bar's
    // rounded ends.
    canvas.fill(cream);
    const Rect bar = inset(canvas.bounds(), 1, 3);
    canvas.fill(rectangle(bar, 14), darker(green, 0.35));
    // This bar is 3 shorter than the dark one under it, which leaves a dark lip along the lower
    // edge.
    canvas.fill(rectangle({bar.left, bar.top, bar.width, bar.height - 3}, 14),
                vertical(bar, lighter(green, 0.08), darker(green, 0.1)));
}

void addArrow(Jobs& jobs, const std::string& name, double rotation)
{
    addImage(jobs, name, {36, 36}, [rotation](Canvas& canvas) {
        canvas.fill(circle({}, 17), cream);
        // The chevron points to the right at rotation 0. A quarter turn makes it point down, as
        // rowArrowDown.png needs.
        canvas.stroke(path("M-3-8L5 0L-3 8").rotated(rotation), darker(green, 0.2), 4.5);
    });
}

void drawHelpDesk(Canvas& canvas)
{
    canvas.outlined(circle({-172, 0}, 60), lighter(sky, 0.5), gold, 4);
    // The same circle as the porthole before it. Velsa's position, 236, is far below the circle's
    // foot at 60, so only the part of her inside it shows.
    canvas.clipped(circle({-172, 0}, 60), [&] {
        drawVelsa(canvas, {-172, 236}, 300, Pose::stand);
    });
    canvas.fill(rectangle({-84, -58, 318, 116}, 20), sand);
    // The bubble's tail. It starts at -83, just inside the bubble's left edge at -84, so that no
    // seam shows between the two.
    canvas.fill(path("M-83-12L-104 6L-83 14Z"), sand);
    drawText(canvas, "Still need a hand?", {75, -26}, {.font = Font::script, .size = 34});
    drawText(canvas, "Drop us a line. The ground\ncrew is glad to help.", {75, 22},
             {.font = Font::body, .size = 21});
}

/// It ends in the well that the typed digits stand in.
void drawRestoreDesk(Canvas& canvas)
{
    drawEmoji(canvas, "🧳", {-184, -78}, 76);
    drawEmoji(canvas, "🔑", {184, -78}, 64);
    drawText(canvas, "Lost & Found", {0, -78}, {.font = Font::script, .size = 54});
    drawText(canvas, "Type the code that we sent you,\nthen press Restore.", {0, -4},
             {.font = Font::body, .size = 23});
    // Spans y from 46 to 122, below the two lines of text and within the picture, which ends at
    // 130.
    drawWell(canvas, box(0, 84, 464, 76));
}

} // namespace

void bakeSettings(Jobs& jobs)
{
    addHeading(jobs, "gfx/panels/settingsPanelLabel.png", headingSize,
               {"Settings", "MAKE YOURSELF COMFORTABLE", "💺", orange});
    addImage(jobs, "gfx/panels/settingsPanelRows.png", {490, 736}, drawSettingsRows);
    // One row by itself, in a picture as high as the step between rows in drawSettingsRows, so
    // copies placed edge to edge keep the same gaps.
    addImage(jobs, "gfx/panels/settingsPanelRow.png", {490, 92},
             [](Canvas& canvas) { drawRowWell(canvas, 0); });
    addImage(jobs, "gfx/panels/freeHintsForRating.png", {96, 96}, drawReviewBonus);

    addHeading(jobs, "gfx/panels/faqContactPanelLabel.png", headingSize,
               {"FAQ & Contact", "THE INFORMATION DESK", "🛎️", blue});
    addImage(jobs, "gfx/misc/faqTitleBar.png", {490, 68}, drawTitleBar);
    addArrow(jobs, "gfx/misc/rowArrow.png", 0);
    addArrow(jobs, "gfx/misc/rowArrowDown.png", 90);
    addImage(jobs, "gfx/panels/helpDesk.png", {480, 150}, drawHelpDesk);
    // This button and the next carry no label, only their colour.
    addButton(jobs, "gfx/btn/shortRedButton.png", {225, 76}, ButtonStyle{.color = red});
    addButton(jobs, "gfx/btn/shortGreenButton.png", {225, 76}, ButtonStyle{.color = green});

    addImage(jobs, "gfx/panels/restoreLabel.png", {480, 260}, drawRestoreDesk);
    addButton(jobs, "gfx/btn/clearButton.png", {60, 60},
              {.color = slate, .icon = Icon::close, .roundness = 0.5});
    // Each digit gets its own button, from numberButton0.png to numberButton9.png.
    for (int digit = 0; digit <= 9; ++digit) {
        addButton(jobs, fmt::format("gfx/btn/numberButton{}.png", digit), {88, 92},
                  {.label = std::to_string(digit), .labelSize = 52});
    }
}

} // namespace roamly::bake
