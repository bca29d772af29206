// The letter board's tiles and highlights, and the blanks and stars that count answers.
#include "bake/kit/image.h"
#include "bake/kit/lettering.h"
#include "bake/kit/motifs.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace roamly::bake {
namespace {

using namespace palette;

constexpr double tileSide = 96;
constexpr Size tileSize{tileSide, tileSide};
// Each of these gets a plain tile and a hint tile. The wildcard must be among them to be baked at
// all.
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+";
// These get a tile with nothing drawn on it, named by the character itself. Keep them apart from
// `letters`, or two jobs would share a file name.
constexpr std::string_view blockedCells = "-;!()&#%^$";
constexpr char wildcard = '+';

// File name and glyph. A glyph is a string because some, such as "×", take several bytes. "!" has
// both an empty tile under its own character and a drawn one called "bang".
constexpr std::pair<const char*, const char*> punctuation[] = {
    {"parenOpen", "("},  {"hashtag", "#"},   {"parenClosed", ")"}, {"comma", ","},
    {"colon", ":"},      {"period", "."},    {"bang", "!"},        {"questionMark", "?"},
    {"apostrophe", "’"}, {"hyphen", "-"},    {"atSign", "@"},      {"dot", "·"},
    {"plus", "+"},       {"minus", "–"},     {"divide", "/"},      {"times", "×"},
    {"equals", "="},     {"ampersand", "&"}, {"lessThan", "<"},    {"greaterThan", ">"},
};

constexpr int longestHighlight = 14;
/// From orange, the board's first turns of hue lead to colours that are far apart.
constexpr Color highlightColor = rgb(0xFF8F17);

void drawGlyph(Canvas& canvas, std::string_view glyph, Color color)
{
    drawText(canvas, glyph, {}, {.font = Font::bodyBold, .size = 64, .color = color});
}

void drawTile(Canvas& canvas, char letter)
{
    if (letter != wildcard)
        return drawGlyph(canvas, {&letter, 1}, navy);
    canvas.outlined(star({}, 37, 12, 0.84), purple, purple, 1.5);
    drawText(canvas, "?", {}, {.font = Font::bodyBold, .size = 56, .color = white});
}

/// A gold token that hides the plain letter beneath it.
void drawHintTile(Canvas& canvas, char letter)
{
    canvas.shadow(circle({}, 41), {.blur = 4, .offset = {0, 2}});
    canvas.outlined(circle({}, 39), vertical(-39, 39, rgb(0xFFE58A), gold), rgb(0xD98A16), 3);
    canvas.stroke(circle({}, 37), white.faded(0.6), 1.5);
    // The temporary string lasts until the call returns, so the view that `drawGlyph` takes of it
    // stays valid.
    drawGlyph(canvas, letter == wildcard ? "?" : std::string(1, letter), rgb(0x8E1F24));
}

/// A capsule over `length` cells, each one `step` from the last.
void addHighlight(Jobs& jobs, const std::string& name, int length, Point step)
{
    // Long words only fit boards of small cells, and need no more pixels than the board has.
    constexpr double boardWidth = 480;
    // Up to five cells keep the full 96. Six get 80, seven get 68 after rounding down, and
    // fourteen get 34.
    const double cell = std::min(tileSide, std::floor(boardWidth / length));
    // Runs from the picture's centre to the centre of the last cell. Six cells across give 80 * 5
    // / 2 = 200, hence a picture of 480 by 80. It is negative in y for "diagL", so the size takes
    // absolute values.
    const Point reach = step * (cell * (length - 1) / 2);
    const Size size{cell + 2 * std::abs(reach.x), cell + 2 * std::abs(reach.y)};
    addImage(jobs, "gfx/outline/hilite_" + name + ".png", size, [cell, reach](Canvas& canvas) {
        const double angle = std::atan2(reach.y, reach.x) * 180 / std::numbers::pi;
        // With half the outline's width, 0.03, the capsule reaches 0.435 of a cell from its axis,
        // and so stays inside the picture.
        const double radius = cell * 0.405;
        // A half circle around each end; the arc's joining line and the closing line make the
        // straight sides. With a reach of zero the two halves form a full circle.
        const Shape outline = arc(reach, radius, angle - 90, angle + 90)
                                  .arcTo(reach * -1, radius, angle + 90, angle + 270)
                                  .close();
        canvas.fill(outline, highlightColor.faded(0.62));
        canvas.stroke(outline, highlightColor, cell * 0.06);
    });
}

void addHighlights(Jobs& jobs)
{
    constexpr std::pair<const char*, Point> kinds[] = {
        {"horiz", {1, 0}}, {"vert", {0, 1}}, {"diagL", {1, -1}}, {"diagR", {1, 1}}};
    addHighlight(jobs, "circle", 1, {});
    for (const auto& [kind, step] : kinds) {
        // Starts at two, since a single cell uses the circle in any direction.
        for (int length = 2; length <= longestHighlight; ++length)
            addHighlight(jobs, fmt::format("{}_{}", kind, length), length, step);
    }
}

void addCounters(Jobs& jobs)
{
    // The filled star is also the flair messages' backing, hence its size.
    addImage(jobs, "gfx/misc/answerStar.png", {210, 200}, [](Canvas& canvas) {
        drawStar(canvas, {0, 9}, 107);
    });
    addImage(jobs, "gfx/misc/starBlanks.png", {52, 50}, [](Canvas& canvas) {
        // A five-pointed star reaches 24 above its centre but only about 19.4 below, so the centre
        // is lowered to balance it in the picture.
        const Shape outline = star({0, 2.2}, 24, 5, 0.5);
        canvas.fill(outline, navy.faded(0.5));
        canvas.stroke(outline, cream, 2.6);
    });
    addImage(jobs, "gfx/misc/letterBlank.png", {54, 60}, [](Canvas& canvas) {
        // The darker copy lies 3 lower and shows as an edge beneath the light one.
        canvas.fill(rectangle(box(0, 1.5, 48, 54), 8), darker(sand, 0.25));
        canvas.fill(rectangle(box(0, -1.5, 48, 54), 8), vertical(-28, 28, white, cream));
    });
}

} // namespace

void bakeTiles(Jobs& jobs)
{
    const auto addTile = [&](const std::string& name, Draw draw) {
        addImage(jobs, "gfx/lettersquare/" + name + ".png", tileSize, std::move(draw));
    };
    for (const char letter : letters) {
        addTile({letter}, [letter](Canvas& canvas) { drawTile(canvas, letter); });
        // Starting from a std::string matters: adding a char to a bare literal would move the
        // pointer instead of joining the two.
        addTile(std::string("hint") + letter,
                [letter](Canvas& canvas) { drawHintTile(canvas, letter); });
    }
    for (const char blocked : blockedCells)
        addTile({blocked}, [](Canvas&) {});
    for (const auto& [name, glyph] : punctuation)
        addTile(name, [glyph = glyph](Canvas& canvas) { drawGlyph(canvas, glyph, navy); });
    addHighlights(jobs);
    addCounters(jobs);
}

} // namespace roamly::bake
