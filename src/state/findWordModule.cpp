/*
 * Tries the word from the grid's cells in each of allDirections. placementAt reads one such line
 * letter by letter, and inpuzzleGrid ranks the results, stopping at the first line without
 * wildcards.
 */
#include "state/findWordModule.h"

#include "state/text.h"

namespace roamly::state {
namespace {

std::optional<Placement> placementAt(const Grid& grid, std::string_view word, Cell start,
                                     Direction direction)
{
    std::optional<char> wildcardMeans;
    Cell cell = start;
    for (const char letter : word) {
        if (!grid.contains(cell))
            return std::nullopt;
        const char held = grid.at(cell);
        if (held == wildcardCell) {
            // A wildcard stands only for a capital, and for one letter per placement: two
            // wildcards can read as A and A, but not as A and B.
            if (!isCapital(letter) || wildcardMeans.value_or(letter) != letter)
                return std::nullopt;
            wildcardMeans = letter;
        } else if (held != letter) {
            return std::nullopt;
        }
        cell = cell.moved(direction);
    }
    return Placement{start, direction, wildcardMeans.has_value()};
}

} // namespace

std::optional<Placement> inpuzzleGrid(const Grid& grid, std::string_view word)
{
    // An empty word would match at the first cell, since no letter could fail.
    if (word.empty())
        return std::nullopt;

    std::optional<Placement> lastThroughWildcard;
    for (int column = 1; column <= grid.columns(); ++column) {
        for (int row = 1; row <= grid.rows(); ++row) {
            for (const Direction direction : allDirections) {
                const auto placement = placementAt(grid, word, {column, row}, direction);
                if (placement && !placement->throughWildcard)
                    return placement;
                // Overwritten by each later match while the search goes on for an exact one.
                if (placement)
                    lastThroughWildcard = placement;
            }
        }
    }
    return lastThroughWildcard;
}

} // namespace roamly::state
