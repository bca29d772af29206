/*
 * Draws the clues, tiles and stars that stand above the board, one function for each kind of
 * puzzle. The state of play is written into the arguments: small letters in a tile row were just
 * found, and a clue's flag tells whether it is solved. The functions keep to coordinates around
 * the origin and rely on drawWorkedExample to move it before it calls them through
 * Page::drawPanel.
 */
#include "bake/art/helpPages/panels.h"

#include "bake/art/helpPages/example.h"
#include "bake/kit/emoji.h"
#include "bake/kit/motifs.h"

namespace roamly::bake::help {
namespace {

using namespace palette;

/// Two columns under a heading; the first entry is the one just solved.
void drawColumns(Canvas& canvas, std::string_view heading,
                 const std::array<std::string_view, 4>& entries)
{
    // Runs down the left column and then down the right, so the second entry stands below the
    // first and not beside it. There must be a place for each entry.
    constexpr Point places[] = {{-90, 4}, {-90, 44}, {90, 4}, {90, 44}};
    drawHeading(canvas, heading, -44);
    for (std::size_t i = 0; i < entries.size(); ++i)
        drawClue(canvas, entries[i], places[i], i == 0);
}

void drawTwoClues(Canvas& canvas, std::string_view solved, std::string_view open)
{
    // The first star counts as won by default, which agrees with the one solved clue.
    drawStars(canvas, 2, {0, -42});
    drawClue(canvas, solved, {0, 6}, true);
    drawClue(canvas, open, {0, 44});
}

} // namespace

void drawThemePanel(Canvas& canvas)
{
    drawHeading(canvas, "Find 3 fruits", -26);
    drawStars(canvas, 3, {0, 30});
}

void drawAlphabetPanel(Canvas& canvas)
{
    // Thirteen tiles at a pitch of 32 take up 416. The small k turns gold as the letter just
    // found; the other 25 are given.
    drawTiles(canvas, "ABCDEFGHIJkLM", {0, -20}, 32);
    drawTiles(canvas, "NOPQRSTUVWXYZ", {0, 22}, 32);
}

void drawBlanksPanel(Canvas& canvas)
{
    drawHeading(canvas, "At the beach", -34);
    // The gap is the fifth of nine places and so falls exactly on the centre.
    drawTiles(canvas, "SanD W_V_", {0, 26}, 42);
}

void drawPairsPanel(Canvas& canvas)
{
    drawColumns(canvas, "Opposites", {"Hot", "Up", "Night", "Slow"});
}

void drawPhrasePanel(Canvas& canvas)
{
    drawTiles(canvas, "S__ T_E", {0, -26}, 42);
    drawTiles(canvas, "WorLd", {0, 28}, 42);
}

void drawLengthsPanel(Canvas& canvas)
{
    drawClue(canvas, "3 letters", {-80, -44});
    // Only the four-letter group has a star won, so the flag is switched off for the other two.
    drawStars(canvas, 2, {50, -44}, false);
    drawClue(canvas, "4 letters", {-80, 0});
    drawStars(canvas, 2, {50, 0});
    drawClue(canvas, "5 letters", {-80, 44});
    // A lone star is centred on its own position. At 27 it lines up with the first star of the
    // pairs above, which stand at 27 and 73.
    drawStars(canvas, 1, {27, 44}, false);
}

void drawCluesPanel(Canvas& canvas)
{
    drawTwoClues(canvas, "Ship of the desert", "Capital of Italy");
}

void drawWordListPanel(Canvas& canvas)
{
    drawColumns(canvas, "Gone Camping", {"TENT", "MAP", "BOOT", "ROPE"});
}

void drawInitialsPanel(Canvas& canvas)
{
    drawHeading(canvas, "4-letter words", -36);
    drawTiles(canvas, "BmS", {0, 26}, 52);
}

void drawBridgesPanel(Canvas& canvas)
{
    drawClue(canvas, "SUN", {-140, -28}, true);
    // All small letters, so the whole linking word shows as found. The open pair below has a line
    // in its place, centred on the same x of -8.
    drawTiles(canvas, "light", {-8, -28}, 34);
    drawClue(canvas, "HOUSE", {138, -28}, true);
    drawClue(canvas, "RAIN", {-140, 28});
    canvas.stroke(line({-88, 40}, {72, 40}), cream, 3);
    drawClue(canvas, "TIE", {138, 28});
}

void drawQuickCluesPanel(Canvas& canvas)
{
    drawTwoClues(canvas, "Biggest mammal", "Scot's skirt");
}

void drawCrosswordPanel(Canvas& canvas)
{
    const Rect window = box(0, 0, 290, 132);
    canvas.outlined(rectangle(window, 44), vertical(window, sky, lighter(sky, 0.5)), sand, 6);
    drawTiles(canvas, "PlaNe", {0, -39}, 34);
    // The trailing spaces count. Rows are centred by their length, so all three need five
    // characters for their columns to line up; "_ I" alone would start at -34 instead of -68.
    drawTiles(canvas, "_ I  ", {0, 0}, 34);
    drawTiles(canvas, "N _  ", {0, 39}, 34);
    drawCloud(canvas, {78, 46}, 80);
}

void drawPhotoPanel(Canvas& canvas)
{
    const Rect photo = box(-72, 0, 236, 122);
    canvas.outlined(rectangle(photo), vertical(photo, lighter(sky, 0.4), cream), white, 6);
    // The sea and the beach are drawn larger than the photo and cut to its frame.
    canvas.clipped(rectangle(photo), [&] {
        canvas.fill(rectangle({photo.left, 2, photo.width, 60}), teal);
        canvas.fill(ellipse({10, 72}, 150, 54), lighter(gold, 0.55));
    });
    drawEmoji(canvas, "⛵", {-136, -6}, 68);
    drawEmoji(canvas, "☀️", {12, -32}, 46);
    drawEmoji(canvas, "🦀", {-22, 36}, 46);
    drawStars(canvas, 3, {134, 0});
}

void drawQuizPanel(Canvas& canvas)
{
    drawTwoClues(canvas, "The red planet", "It circles the Earth");
}

void drawTwoWayPanel(Canvas& canvas)
{
    // Both stars are won here, which drawStars cannot show, as it marks at most the first. The
    // places are those it would give to two stars.
    drawStar(canvas, {-23, -42}, 21);
    drawStar(canvas, {23, -42}, 21);
    drawClue(canvas, "Come to a halt", {0, 6}, true);
    drawClue(canvas, "Kitchen vessels", {0, 44}, true);
}

} // namespace roamly::bake::help
