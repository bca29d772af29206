#pragma once

#include "engine/box.h"
#include "engine/group.h"

#include <string>

namespace roamly::engine {

/// Shows where a list stands while it moves.
class ScrollBar : public Group {
public:
    /// The track runs down from the height of 0, left of `right`. `sheet` holds the bar's top,
    /// middle and bottom, one above the other; without one the bar is a plain capsule.
    ScrollBar(Group& parent, double right, double trackLength, const std::string& sheet);

    /// `limit` is the list's greatest offset.
    void show(double offset, double limit);
    /// Fades out in a moment, unless it is shown again first.
    void fadeAway();

private:
    void stretchTo(double length);

    double trackLength_;
    /// The plain capsule, or the middle frame of the sheet.
    Box* middle_ = nullptr;
    /// Only a bar from a sheet has ends of their own. Each of its frames lies in a group that
    /// clips it.
    Group* bottom_ = nullptr;
};

} // namespace roamly::engine
