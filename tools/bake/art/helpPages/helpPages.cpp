// The pages behind the puzzle screen's "?" button.
#include "bake/art/helpPages/pages.h"
#include "bake/kit/figures.h"
#include "bake/kit/motifs.h"
#include "bake/kit/panels.h"

#include <fmt/core.h>

namespace roamly::bake {
namespace {

using namespace palette;

constexpr Size pageSize{768, 934};
constexpr Rect card = box(0, 0, 504, 894);
// Reaches from y -204 to 244. The rule's box ends above it at -220, and the moral sits between it
// and the perforation at 322.
constexpr Rect exampleArea{-228, -204, 456, 448};
constexpr double tearOffTop = 322;

/// Everything but the example.
void drawPage(Canvas& canvas, const char* title, const char* rule, const char* moral,
              const char* tip)
{
    // The card's own title is left blank, since the band carries two lines of text, drawn next.
    drawCard(canvas, card, {.title = " ", .bandHeight = 96, .perforations = {tearOffTop}});
    drawText(canvas, "HOW TO PLAY", {0, -425}, {.size = 15, .color = gold, .tracking = 0.25});
    drawText(canvas, title, {0, -387}, {.size = 44, .color = cream, .maxWidth = 350});
    drawTextInBox(canvas, rule, {-224, -330, 448, 110},
                  {.font = Font::bodyMedium, .size = 26, .lineHeight = 1.28});

    canvas.fill(rectangle(exampleArea, 20), vertical(exampleArea, darker(blue, 0.15), sky));
    drawText(canvas, moral, {0, 282},
             {.font = Font::bodyBold, .size = 26, .color = orange, .maxWidth = 450});

    // The portrait and the tip both belong below tearOffTop. Moving the perforation means moving
    // them as well.
    canvas.outlined(circle({-182, 384}, 41), lighter(sky, 0.6), gold, 3);
    drawVelsaHead(canvas, {-182, 384}, 66);
    drawTextInBox(canvas, tip, {-122, 340, 352, 88},
                  {.font = Font::body, .size = 22, .align = Align::left, .lineHeight = 1.25});
}

void drawWorkedExample(Canvas& canvas, const help::Page& page)
{
    drawPage(canvas, page.title, page.rule, page.moral, page.tip);
    // Panels draw around the origin, so the origin is moved for them. A panel 140 high then covers
    // -184 to -44, and the board, 234 high around y 94, starts at -23. Both must come after
    // drawPage, which fills the area behind them.
    canvas.placed({.at = {0, -114}}, [&] { page.drawPanel(canvas); });
    help::drawBoard(canvas, page.board, {0, 94});
}

/// A puzzle that this version cannot play has no example to show.
void drawUpdatePage(Canvas& canvas)
{
    drawPage(canvas, "A New Puzzle",
             "This kind of puzzle is newer than your copy of the game. Update the game to play it.",
             "Fresh puzzles are waiting at the gate.",
             "Your miles, hints and postcards all stay with you when you update.");
    // The lower clouds reach beyond the example area; the clip keeps them off the moral.
    canvas.clipped(rectangle(exampleArea, 20), [&] {
        drawSunburst(canvas, {0, 20}, 340, white.faded(0.25));
        drawCloud(canvas, {130, -110}, 130, 1);
        drawCloud(canvas, {-110, 250}, 320, 2);
        drawCloud(canvas, {150, 250}, 260);
        canvas.placed({.rotation = -12}, [&] { drawAirliner(canvas, {}, 370); });
    });
}

} // namespace

void bakeHelpPages(Jobs& jobs)
{
    for (const help::Page& page : help::pages()) {
        // Each job keeps a copy of its page, and the page's number names the file.
        addImage(jobs, fmt::format("gfx/panels/helpPanel{}.png", page.number), pageSize,
                 [page](Canvas& canvas) { drawWorkedExample(canvas, page); });
    }
    // The name is fixed, so no page in the table may have the number 21: both pictures would go to
    // the same path.
    addImage(jobs, "gfx/panels/helpPanel21.png", pageSize, drawUpdatePage);
}

} // namespace roamly::bake
