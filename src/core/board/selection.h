// The rules of one drag over the board: which straight run of cells the finger means.
#pragma once

#include "state/gridGeometry.h"

#include <string>

namespace roamly::core {

/// A straight run of cells.
struct Run {
    state::Cell start;
    /// Means nothing while the run is a single cell.
    state::Direction direction = state::Direction::down;
    int length = 1;

    state::Cell last() const { return start.moved(direction, length - 1); }

    friend bool operator==(const Run&, const Run&) = default;
};

class Selection {
public:
    /// Nothing when the point is off the grid or on a blocked cell. The grid and its geometry must
    /// outlive the selection.
    static std::optional<Selection>
    startAt(const state::Grid& grid, const state::GridGeometry& geometry, platform::Point finger);

    /// Follows the finger. False when a blocked cell cut the run short.
    bool follow(platform::Point finger);

    const Run& run() const { return run_; }
    /// The run's letters in the order of the drag, a wildcard as '?'.
    std::string word() const;

private:
    Selection(const state::Grid& grid, const state::GridGeometry& geometry, state::Cell start);

    int lengthTowardsEnd() const;

    const state::Grid* grid_;
    const state::GridGeometry* geometry_;
    Run run_;
    /// The last cell that the finger was level with, on each axis.
    state::Cell end_;
};

} // namespace roamly::core
