/*
 * Plays a finger's drag as a series of touches with waits between them, and finds where a word
 * lies so that it can be dragged across.
 */
#include "driver/gestures.h"

#include "state/findWordModule.h"
#include "state/gridGeometry.h"

namespace roamly::driver {

void drag(Driver& driver, Point from, Point to)
{
    constexpr int steps = 4;
    driver.touch(TouchPhase::began, from);
    for (int step = 1; step <= steps; ++step) {
        driver.wait(20ms);
        // The moves land at 25, 50, 75 and 100 percent of the way; 1.0 prevents a whole-number
        // division.
        driver.touch(TouchPhase::moved, from + (to - from) * (1.0 * step / steps));
    }
    driver.touch(TouchPhase::ended, to);
}

bool dragWord(Driver& driver, const state::PuzzleFile& puzzle, std::string_view word)
{
    const auto placement = state::inpuzzleGrid(puzzle.puzzleGrid, word);
    if (!placement)
        return false;
    const state::GridGeometry geometry(puzzle.puzzleGrid, puzzle.logicNumber);
    drag(driver, geometry.tileCentre(placement->start),
         geometry.tileCentre(placement->cellOf(static_cast<int>(word.size()) - 1)));
    return true;
}

} // namespace roamly::driver
