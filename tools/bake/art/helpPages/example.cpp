/*
 * Draws the parts that worked examples are put together from: the letter board with its marked
 * answer, and the headings, clues, stars and tiles above it. The board's marker is not placed by
 * hand: drawBoard has locateAnswer try each cell and direction through runFrom, and draws the
 * marker and the pointing hand from the run that comes back. An answer that cannot be found ends
 * in an exception. The functions share no state beyond the canvas.
 */
#include "bake/art/helpPages/example.h"

#include "bake/kit/emoji.h"
#include "bake/kit/motifs.h"

#include <cctype>
#include <optional>
#include <stdexcept>

namespace roamly::bake::help {
namespace {

using namespace palette;

constexpr int columnCount = 7;
constexpr int rowCount = 4;
constexpr double cellSize = 54;
constexpr Color clueYellow = rgb(0xFFEB4D);

// Centres of the answer's first and last cells, measured from the middle of the board.
struct Run {
    Point first;
    Point last;
};

// Cell (0, 0) lies at (-162, -81). Fractions are welcome: (0.5, 0.5) is the corner shared by the
// four cells at the top left, where the emblem goes.
Point centreOf(double column, double row)
{
    return Point{column - (columnCount - 1) / 2.0, row - (rowCount - 1) / 2.0} * cellSize;
}

// Follows the answer letter by letter from one cell, and gives up at the first mismatch or at the
// board's edge. Each row must hold columnCount characters, as only that constant bounds the
// column.
std::optional<Run> runFrom(const Board& board, int column, int row, int across, int down)
{
    const Point first = centreOf(column, row);
    for (const char letter : board.answer) {
        const bool isInside = column >= 0 && column < columnCount && row >= 0 && row < rowCount;
        if (!isInside || board.rows[row][column] != letter)
            return std::nullopt;
        column += across;
        row += down;
    }
    // The loop has already stepped past the last letter, so one step is taken back.
    return Run{first, centreOf(column - across, row - down)};
}

Run locateAnswer(const Board& board)
{
    for (int cell = 0; cell < columnCount * rowCount; ++cell) {
        // Counts through the 3 by 3 grid of steps: way 5 gives across 1 and down 0, which reads to
        // the right. Way 4 stays on the spot and cannot match an answer with two different
        // letters. The first hit wins, from the top left.
        for (int way = 0; way < 9; ++way) {
            const auto run =
                runFrom(board, cell % columnCount, cell / columnCount, way % 3 - 1, way / 3 - 1);
            if (run)
                return *run;
        }
    }
    throw std::runtime_error(std::string(board.answer) + " is not on its help page's board");
}

void drawLetters(Canvas& canvas, const Board& board)
{
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            if (board.rows[row][column] != '-')
                drawText(canvas, board.rows[row].substr(column, 1), centreOf(column, row),
                         {.font = Font::bodyBold, .size = 33});
        }
    }
}

} // namespace

void drawBoard(Canvas& canvas, const Board& board, Point centre)
{
    const Run run = locateAnswer(board);
    canvas.placed({.at = centre}, [&] {
        const Shape paper =
            rectangle(box(0, 0, columnCount * cellSize + 22, rowCount * cellSize + 18), 14);
        canvas.shadow(paper);
        canvas.fill(paper, cream);
        // The wider stroke shows as a rim of 3 around the lighter one. The letters follow later,
        // to stay readable on the marker.
        canvas.stroke(line(run.first, run.last), rgb(0xF2594F), 46);
        canvas.stroke(line(run.first, run.last), rgb(0xFFB5A8), 40);
        drawLetters(canvas, board);
        if (!board.emblem.empty())
            drawEmoji(canvas, board.emblem, centreOf(0.5, 0.5), 84);
        canvas.shadowed({.blur = 4}, [&] {
            canvas.placed({.at = run.last + Point{29, 33}, .rotation = -28},
                          [&] { drawEmoji(canvas, "👆", {}, 56); });
        });
    });
}

void drawHeading(Canvas& canvas, std::string_view text, double y)
{
    drawText(canvas, text, {0, y},
             {.font = Font::bodyBold, .size = 29, .color = white, .maxWidth = 410});
}

void drawClue(Canvas& canvas, std::string_view text, Point at, bool isSolved)
{
    drawText(canvas, text, at,
             {.font = Font::bodyBold, .size = 26, .color = isSolved ? white : clueYellow});
}

void drawStars(Canvas& canvas, int count, Point centre, bool isOneFound)
{
    for (int i = 0; i < count; ++i) {
        // Centres the row: three stars stand at -46, 0 and 46, two at -23 and 23.
        const Point at = centre + Point{(i - (count - 1) / 2.0) * 46, 0};
        if (i == 0 && isOneFound)
            drawStar(canvas, at, 21);
        else
            canvas.outlined(star(at, 15), navy.faded(0.6), lighter(sky, 0.7), 2);
    }
}

void drawTiles(Canvas& canvas, std::string_view letters, Point centre, double pitch)
{
    Point at = centre - Point{pitch * static_cast<double>(letters.size() - 1) / 2, 0};
    for (const char letter : letters) {
        if (letter != ' ') {
            const Rect tile = Rect::around(at, {pitch - 3, pitch * 1.1});
            canvas.fill(rectangle(tile, pitch / 7), std::islower(letter) ? gold : cream);
        }
        if (std::isalpha(letter))
            drawText(canvas, std::string(1, static_cast<char>(std::toupper(letter))), at,
                     {.font = Font::bodyBold, .size = pitch * 0.72});
        // Advances for a space too, which is how a gap comes about.
        at.x += pitch;
    }
}

} // namespace roamly::bake::help
