/*
 * Turns a word into a row of evenly stepped images, a blank for each letter and a letter tile
 * where the puzzle gives one. The constructors of the derived panels work out a WordCells for each
 * answer and pass it to addAnswer, which draws the blanks and remembers the cells. Later onFound
 * looks those cells up by the find's place and lays letter tiles over the blanks. This holds
 * together because answers are added in puzzle order, so that a place is also an index into
 * answers_.
 */
#include "puzzletypes/panels/blanksPanel.h"

#include "state/text.h"
#include "ui/effects.h"
#include "ui/game.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace roamly::puzzletypes {
namespace {

// Found letters start at this multiple of their size and shrink into their cells.
constexpr double arrivingTileScale = 1.5;

// Keeps 48 up to 42 characters, then loses one point for about every 1.6 more. A text of 58
// characters has an excess of 16, which takes off 10 and gives 38.
double wordBlanksHeadingSize(std::string_view text)
{
    constexpr double smallestLegible = 16;
    // The cast comes before the subtraction, so that a short text gives a negative number, which
    // becomes 0.
    const double excess = std::max(0.0, static_cast<double>(state::characterCount(text)) - 42);
    return std::max(smallestLegible, 48 - std::round(excess / 1.6));
}

} // namespace

void BlanksPanel::addBlanks(std::string_view word, const WordCells& cells)
{
    // Works byte by byte, so a word must have one byte to a letter for its blanks and tiles to
    // line up.
    for (std::size_t i = 0; i < word.size(); ++i) {
        addImage(*this, "gfx/misc/letterBlank.png", cells.blank, cells.at(i));
        if (state::isCapital(word[i]))
            addTile(givenLetters_, word.substr(i, 1), cells.tile, cells.at(i));
    }
    // Where two words cross, the blank of one must not cover a letter that the other gives.
    givenLetters_.toFront();
}

// Each call takes the next slot in answers_. A word drawn with addBlanks alone takes none and so
// does not shift the places of the answers.
void BlanksPanel::addAnswer(std::string_view word, const WordCells& cells)
{
    addBlanks(word, cells);
    answers_.push_back(cells);
}

Image& BlanksPanel::addTile(Group& layer, std::string_view name, Size size, Point position)
{
    return addImage(layer, fmt::format("gfx/lettersquare/{}.png", name), size, position);
}

void BlanksPanel::onFound(const Finds& finds, bool /*restoring*/)
{
    for (const Find& find : finds) {
        const WordCells& cells = answers_[find.place];
        for (std::size_t i = 0; i < find.word.size(); ++i) {
            Image& tile = addTile(foundLayer(), find.word.substr(i, 1),
                                  cells.tile * arrivingTileScale, cells.at(i));
            // Letters arrive one after another: the first starts after 100 ms, the third after 300
            // ms. Each is built at the enlarged size and ends at the size of its cell.
            ui::fadeIn(tile, 500ms).delayed(100ms * (i + 1)).sizeTo(cells.tile);
        }
    }
}

WordBlanksPanel::WordBlanksPanel(Group& parent, const PanelSetting& setting)
    : BlanksPanel(parent, setting)
{
    constexpr double columnX[] = {-236, 39};
    constexpr double linePitch = 53;

    const Words& answers = puzzle().puzzleAnswers;
    // Up to seven answers fill at most four lines, so the block moves down by 30 and the heading
    // by half of that.
    const double drop = answers.size() < 8 ? 30 : 0;
    addHeading(puzzle().puzzleText, -400 + drop / 2, wordBlanksHeadingSize(puzzle().puzzleText),
               528);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const int line = static_cast<int>(i / 2);
        const Point first{columnX[i % 2], -310 + drop + line * linePitch};
        addAnswer(answers[i], {.first = first, .step = {39, 0}, .blank = {41, 46}});
    }
    countWithStars(StarStyle::growsWider, 0.5);
}

CrosswordPanel::CrosswordPanel(Group& parent, const PanelSetting& setting)
    : BlanksPanel(parent, setting)
{
    constexpr Point windowCentre{0, -265};
    constexpr Point firstCell{-138, -402};

    // The view goes in before the window frame, so that the frame lies over its edges.
    addImage(*this, fmt::format("gfx/misc/windowView{}.jpg", windowViewAt(game().localTime().hour)),
             {398, 369}, windowCentre);
    addImage(*this, "gfx/misc/airplaneWindow.png", {464, 386}, windowCentre);

    const double side = puzzle().crosswordGridSize;
    const Size cell{side, side};
    for (const state::CrosswordEntry& entry : puzzle().crossword) {
        // Grid positions count from 1. With cells of 40, column 3 of row 1 starts 80 to the right
        // of firstCell.
        const Point start{entry.start.column - 1.0, entry.start.row - 1.0};
        const bool isAcross = entry.direction == state::Direction::right;
        addAnswer(entry.answer, {.first = firstCell + start * side,
                                 .step = isAcross ? Point{side, 0} : Point{0, side},
                                 .blank = {side * 0.8, side * 0.89},
                                 .tile = cell});
    }
}

std::string_view windowViewAt(int hour)
{
    // Night is 21 to 4, Morning 5 to 9, Day 10 to 16 and Evening 17 to 20. The result becomes part
    // of an image's file name, so a changed word needs a matching image.
    if (hour < 5 || hour > 20)
        return "Night";
    return hour < 10 ? "Morning" : hour < 17 ? "Day" : "Evening";
}

} // namespace roamly::puzzletypes
