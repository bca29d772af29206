/*
 * Computes where the stars that count the answers stand and how large they are. answerStarRow
 * derives a base line from the grid, then builds either one row or, for the raised styles with
 * many answers, a stack of rows. Sizes follow from the count, and addRow turns a count and a
 * spacing into centred slots. Rows are appended from the top down, which is also the order in
 * which stars fill them.
 */
#include "puzzletypes/panels/starLayout.h"

#include <array>
#include <cmath>
#include <span>

namespace roamly::puzzletypes {
namespace {

using platform::Size;

constexpr int boardWidth = 480;
constexpr double rowWidth = 470;
constexpr int fullSizeStars = 10;
constexpr Size fullBlank{49, 46};
constexpr Size fullStar{50, 48};
constexpr Size mediumBlank{36, 34};
/// How much higher the styles with several rows stand.
constexpr double raise = 15;

// The heights of stacked rows from the top down, in steps from their middle line.
constexpr std::array twoRows{-1.0, 1.0};
constexpr std::array threeRows{-1.75, 0.0, 1.75};
constexpr std::array fourRows{-2.4, -0.8, 0.8, 2.4};

struct Stack {
    std::span<const double> rows;
    Size blank;
    double spacing;
    double step;
};

Size starOfWidth(double width)
{
    return {width, std::round(0.91 * width)};
}

double fullSizeSpacing(int count)
{
    // Narrows in steps as the row fills up: 80 up to 6 stars, then 75, 65 and 55 for 7, 8 and 9,
    // and 50 from 10 on.
    return count < 7 ? 80 : count < fullSizeStars ? 75 - 10 * (count - 7) : 50;
}

StarLayout singleRow(int count, bool shrinks, double y)
{
    StarLayout layout{fullBlank, fullStar};
    double spacing = fullSizeSpacing(count);
    if (shrinks && count > fullSizeStars) {
        const double width = rowWidth / count;
        layout = {starOfWidth(width), starOfWidth(width + 1)};
        spacing = width + 2;
    }
    layout.addRow(count, spacing, y);
    return layout;
}

Stack shrunkStack(std::span<const double> rows, int count, double gap)
{
    // Shares the row width among the stars of one row. For 47 stars in two rows a blank is 470 * 2
    // / 47 = 20 wide and 18 high, and the step of 3 + 9 = 12 puts the rows 24 apart.
    const Size blank = starOfWidth(rowWidth * static_cast<double>(rows.size()) / count);
    return {.rows = rows,
            .blank = blank,
            .spacing = blank.width + gap,
            .step = 3 + std::round(blank.height / 2)};
}

Stack stackOf(StarStyle style, int count)
{
    if (style == StarStyle::upToTwoRows) {
        const Stack shrunk = shrunkStack(twoRows, count, 2);
        if (count > 25)
            return shrunk;
        // Up to 25 stars a shrunk blank would be wider than the medium one (37.6 against 36 at
        // 25), so the size is held and just the spacing follows the count.
        return {.rows = twoRows, .blank = mediumBlank, .spacing = shrunk.spacing, .step = 20};
    }
    if (count <= 22)
        return {.rows = twoRows, .blank = mediumBlank, .spacing = 50, .step = 20};
    if (count <= 50)
        return shrunkStack(twoRows, count, 1.5);
    return count <= 75 ? shrunkStack(threeRows, count, 1.5) : shrunkStack(fourRows, count, 1.5);
}

/// The lower rows are equal, and the top row takes the rest.
StarLayout stackedRows(const Stack& stack, int count, double middle)
{
    const int rows = static_cast<int>(stack.rows.size());
    // Rounding can leave the top row longer or shorter than the rest: 52 stars in three rows stand
    // as 18, 17, 17, and 53 as 17, 18, 18.
    const int perRow = static_cast<int>(std::lround(static_cast<double>(count) / rows));
    StarLayout layout{stack.blank};
    for (int row = 0; row < rows; ++row) {
        const int stars = row == 0 ? count - (rows - 1) * perRow : perRow;
        layout.addRow(stars, stack.spacing, middle + stack.rows[row] * stack.step);
    }
    return layout;
}

StarLayout raisedRows(StarStyle style, int count, double middle)
{
    const int longestSingleRow = style == StarStyle::upToTwoRows ? 13 : 12;
    StarLayout layout = count <= longestSingleRow
                            ? singleRow(count, true, middle)
                            : stackedRows(stackOf(style, count), count, middle);
    // stackedRows sets only the blank, and singleRow makes stars a little larger than their
    // blanks. Here both end up with stars of the blank's size.
    layout.star = layout.blank;
    return layout;
}

} // namespace

void StarLayout::addRow(int count, double spacing, double y)
{
    // Four stars at a spacing of 50 land at -75, -25, 25 and 75.
    for (int slot = 0; slot < count; ++slot)
        slots.push_back({(slot - (count - 1) / 2.0) * spacing, y});
}

double starLine(const state::Grid& grid)
{
    // The panels reckon with a board whose bottom edge stays put, which the real one only nearly
    // does.
    const int cell = boardWidth / grid.columns();
    const int halfHeight = grid.rows() * cell / 2;
    // Shifts the centre so that the bottom edge stays at 372. With 10 columns, 10 rows have their
    // centre at 132 and the star line at -218, while 12 rows have 84 and -314.
    const double centre = std::floor(cell / 2.0 * (grid.columns() - grid.rows())) + 132;
    return centre - halfHeight - 110;
}

StarLayout answerStarRow(StarStyle style, int count, const state::Grid& grid)
{
    const double line = starLine(grid);
    const bool isRaised = style == StarStyle::upToTwoRows || style == StarStyle::upToFourRows;
    StarLayout layout = isRaised ? raisedRows(style, count, line - raise)
                                 : singleRow(count, style == StarStyle::shrinks, line);
    // The line before raising, so sparkles reach the same heights in the raised styles.
    layout.sparkleLine = line;
    return layout;
}

} // namespace roamly::puzzletypes
