#pragma once

#include "ui/effects.h"
#include "ui/vocabulary.h"

namespace roamly::screens {

/// A seal on a button that beats twice, once a period, to say that there is something new.
class PulsingBadge : public Image {
public:
    PulsingBadge(Group& parent, const char* art, Point position, Milliseconds period)
        : Image(parent, art, restSize, position)
    {
        every(period, [this] { ui::beatTwice(*this, peakSize, restSize); });
    }

private:
    static constexpr Size restSize{80, 80};
    static constexpr Size peakSize{86, 86};
};

} // namespace roamly::screens
